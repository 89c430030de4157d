#pragma once

// The mouse pointer over a control: the window's own, or a hand over what a click presses.
enum TCursor { crDefault, crHandPoint };
