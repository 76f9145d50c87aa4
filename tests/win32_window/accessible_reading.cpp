/*
 * Reads a window's client accessible object and returns its accessible name and description as
 * UTF-8. hear asks AccessibleObjectFromWindow for the object and calls text_of once for each
 * property, always on CHILDID_SELF. text_of frees each BSTR after converting it, and hear releases
 * the object only after both reads are done.
 */
#include "accessible_reading.h"

#include <oleacc.h>

#include "win32_window/wide_text.h"

namespace abacus::test {
namespace {

enum class Property { name, description };

std::optional<std::string> text_of(IAccessible& object, Property property) {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  const HRESULT result = property == Property::name ? object.get_accName(self, &text)
                                                    : object.get_accDescription(self, &text);
  // Only S_OK with a non-null string counts as text, so S_FALSE or any failure gives no value.
  if (result != S_OK || text == nullptr) return std::nullopt;
  // The length comes from SysStringLen rather than from a NUL search, so any embedded NUL stays in
  // the text.
  std::string utf8 = to_utf8(std::wstring(text, SysStringLen(text)));
  SysFreeString(text);
  return utf8;
}

}  // namespace

// The static import library's IID_IAccessible is not the interface's ID;
// __uuidof reads it from the declaration.
std::optional<HeardControl> hear(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object))) ||
      object == nullptr) {
    return std::nullopt;
  }
  HeardControl heard{text_of(*object, Property::name), text_of(*object, Property::description)};
  object->Release();
  return heard;
}

}  // namespace abacus::test
