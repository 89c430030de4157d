#pragma once

// The page's side of the browser's form layer (Page.js, Audio.js): windows and controls are
// elements of the page, named by the ids these calls return. Strings are UTF-8; colours are CSS.
extern "C" {
int sotnelov_window_new(int isMain);
void sotnelov_window_sync(int id, const char* caption, int width, int height, const char* color,
                          const char* description, const char* font, int pixels, int bold);
void sotnelov_window_show(int id, int modal);
void sotnelov_window_hide(int id);
void sotnelov_window_destroy(int id);

// Kinds of control.
enum {
  kPageLabel = 0,
  kPageButton = 1,
  kPageShape = 2,
  kPageImage = 3,
  kPageEdit = 4,
  kPageList = 5,
  kPageCombo = 6
};
int sotnelov_control_new(int windowId, int kind);
void sotnelov_control_place(int id, int left, int top, int width, int height, int visible,
                            int enabled, int hand);
void sotnelov_control_destroy(int id);
void sotnelov_label_sync(int id, const char* caption, const char* spoken, const char* font,
                         int pixels, int bold, const char* color, const char* background, int align,
                         int wrap, int panel, int pressable, int focusFrame);
void sotnelov_button_sync(int id, const char* caption, const char* font, int pixels, int bold,
                          const char* color, int focusFrame);
void sotnelov_shape_sync(int id, int rounded, int width, int height, int pen, const char* penColor,
                         const char* brushColor);
void sotnelov_image_load(int id, const char* name);
// A text field: its text, set only where the element's differs, so that the caret stays; a
// <textarea> where it wraps, an <input> where not.
void sotnelov_edit_sync(int id, const char* text, int wrap, int readOnly, const char* name,
                        const char* description, const char* font, int pixels, int bold,
                        const char* color);
// The field's text as UTF-8 into text, where room holds it with its end; returns the bytes it
// needs, the end included.
int sotnelov_edit_text(int id, char* text, int room);
// A list or a drop-down list: its items, the chosen one (-1 none), its name and font.
void sotnelov_list_sync(int id, const char* const* items, int count, int index, const char* name,
                        const char* description, const char* font, int pixels, int bold,
                        const char* color);
// The item the element has chosen now, -1 for none.
int sotnelov_list_index(int id);

// A control's or a window's id; the window's client area takes the focus itself.
void sotnelov_focus(int id);
// The control with the focus, 0 for none.
int sotnelov_focused();
// Width and height of a caption on one line, into size[0] and size[1].
void sotnelov_measure(const char* text, const char* font, int pixels, int bold, int* size);
// A label's caption laid out and drawn as the label shows it, in a label of this size: the box of
// the pixels it colours into box[0..3] (left, top, right, bottom), all 0 for none.
void sotnelov_label_ink(const char* caption, const char* font, int pixels, int bold, int align,
                        int wrap, int width, int height, int* box);
// Whether the label's font itself has a letter for the character.
int sotnelov_label_shows(const char* font, int bold, int character);
// The family the page draws the font in, as UTF-8 into family, cut to room with its end.
void sotnelov_label_family(const char* font, int bold, char* family, int room);

// Kinds of event.
enum {
  kEventNone = 0,
  kEventMouseDown = 1,
  kEventPress = 2,
  kEventKey = 3,
  kEventClose = 4,
  kEventChange = 5,  // a field's text or a list's choice, changed by the user
  kEventCommand = 6  // the page's own, named by its code, for the window its target names (0 any)
};
// The modifiers held with a key.
enum { kKeyShift = 1, kKeyControl = 2, kKeyAlt = 4, kKeyMeta = 8 };
// The next event's kind (kEventNone where none waits), its target's id, and for a key its
// KeyboardEvent.code and the modifiers held.
int sotnelov_next_event(int* target, int* flags, char* code, int room);
// Lets the page run until an event comes or the time is up; kUntilPainted waits for the next
// frame to be painted. 1 when the wait ran its course, 0 when an event cut it short.
int sotnelov_wait(int milliseconds);
constexpr int kUntilPainted = -1;

void sotnelov_audio_play(const short* samples, int frames, int channels, int rate);
void sotnelov_audio_stop();
}
