#pragma once

#include <windows.h>

#include <string>

namespace abacus {

class ComApartment;

// What a screen reader hears for a control: its name, fixed, and its
// description, made by `describe` from the control's window each time a
// client asks (empty: the system's own). Looked up through the window, so a
// client that keeps the object after the window is gone finds nothing stale.
// The objects pass to their clients through the apartment of the control's
// window; without one the control keeps its default object.
struct AccessibleAnnotation {
  std::wstring name;
  std::wstring (*describe)(HWND control) = nullptr;
  ComApartment* apartment = nullptr;
};

// Gives the control's client area, as WM_GETOBJECT hands it to clients,
// the annotation's name and description over the system's accessible object
// for it; the control keeps the annotation until it is destroyed. Any other
// object, or a system that cannot give one, stays the control's default.
// False when the system refuses the subclass.
bool annotate_accessible(HWND control, AccessibleAnnotation annotation);

// The answer to WM_GETOBJECT for a control that keeps its annotation in a
// subclass of its own, as the fields do (one subclass fewer for each of
// their messages); `default_answer` is the control's answer without one.
LRESULT answer_accessible_request(HWND control, WPARAM wparam, LPARAM lparam,
                                  const AccessibleAnnotation& annotation,
                                  LRESULT (*default_answer)(HWND, WPARAM, LPARAM));

// COM on the window's thread for one window: entered at the first
// accessibility request to one of its controls, left when the window ends.
// COM counts the entries of a thread, so windows that share a thread share
// its apartment, which stays while any of them that entered it lives.
class ComApartment {
 public:
  ComApartment() = default;
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // True once COM is entered for the window; tries again at each request
  // until the system lets it in.
  bool enter();

 private:
  bool entered_ = false;
};

}  // namespace abacus
