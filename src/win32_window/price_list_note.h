#pragma once

#include <windows.h>

#include <string>

namespace abacus {

// What a paste of the price list did, said below the field in a tracking
// tooltip for kPriceListNoteMilliseconds; a new note takes the place of the
// one that shows. The window keeps one, and hides it when it ends.
class PriceListNote {
 public:
  PriceListNote() = default;
  ~PriceListNote();
  PriceListNote(const PriceListNote&) = delete;
  PriceListNote& operator=(const PriceListNote&) = delete;

  // Shows `text`, whose lines end in "\n", below `field`.
  void show(HWND field, const std::string& text);
  void hide();
  // The note's tooltip window while it shows, or null.
  HWND window() const;

 private:
  // The timer's id on the owning window is the note's own address.
  static void CALLBACK hide_when_due(HWND owner, UINT, UINT_PTR note, DWORD);

  HWND owner_ = nullptr;
  HWND note_ = nullptr;
  bool timer_set_ = false;
};

}  // namespace abacus
