#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace abacus {

// Holders that give back what the system lent when they go, so that no
// cleanup is written twice or skipped by an exception.

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using OwnedBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiObjectDeleter>;

// A window's device context from GetDC; null when the system gave none.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A WM_PAINT's device context, from BeginPaint to EndPaint; null when the
// system gave none.
class PaintDc {
 public:
  explicit PaintDc(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintDc() {
    if (dc_ != nullptr) EndPaint(window_, &paint_);
  }
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// An object selected into a device context; the one it replaced goes back.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), replaced_(SelectObject(dc, object)) {}
  ~SelectedObject() { SelectObject(dc_, replaced_); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ replaced_;
};

// A window destroyed when its holder goes, unless it was destroyed before:
// the window lets go of its holder when it is (WM_NCDESTROY).
class OwnedWindow {
 public:
  OwnedWindow() = default;
  ~OwnedWindow() {
    if (HWND window = std::exchange(window_, nullptr); window != nullptr) DestroyWindow(window);
  }
  OwnedWindow(const OwnedWindow&) = delete;
  OwnedWindow& operator=(const OwnedWindow&) = delete;
  void hold(HWND window) { window_ = window; }
  void let_go() { window_ = nullptr; }
  HWND get() const { return window_; }

 private:
  HWND window_ = nullptr;
};

}  // namespace abacus
