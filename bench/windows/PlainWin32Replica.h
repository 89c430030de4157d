#pragma once

// Shows the game's main window as plain Win32 calls would, with its two dialogs made and hidden;
// calls `painted` once the main window's first paint is done. Runs the message loop. Without
// stand-ins, the labels get no child windows for screen readers: what a provider without child
// windows (IAccessible or UI Automation on the form) would leave.
int RunPlainWin32Replica(void (*painted)(), bool standIns);
