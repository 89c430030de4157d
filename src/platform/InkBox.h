#pragma once

// Pixels of a label: the first column and row, and one past the last ones. Empty (all 0) for a
// caption that colours nothing.
struct TInkBox {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
