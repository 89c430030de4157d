#pragma once
#include <utility>

// Something whose look follows its properties: told after any of them changed.
class TPropertyOwner {
 public:
  virtual void PropertyChanged() = 0;

 protected:
  ~TPropertyOwner() = default;
};

// A value that tells its owner when it changes, so that `Label3->Caption = "0"` shows at once.
template <typename T>
class TProperty {
 public:
  TProperty(TPropertyOwner* owner, T value = T{}) : owner_(owner), value_(std::move(value)) {}
  TProperty(const TProperty&) = delete;

  TProperty& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      owner_->PropertyChanged();
    }
    return *this;
  }
  TProperty& operator=(const TProperty& other) { return *this = other.value_; }

  operator const T&() const { return value_; }
  const T& Get() const { return value_; }

  friend bool operator==(const TProperty& p, const T& value) { return p.value_ == value; }
  friend bool operator!=(const TProperty& p, const T& value) { return !(p.value_ == value); }

 private:
  TPropertyOwner* owner_;
  T value_;
};
