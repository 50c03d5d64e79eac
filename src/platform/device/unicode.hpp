#pragma once

namespace gw::unicode {

/// A letter or a decimal digit of any script, whatever the locale.
bool IsLetterOrDigit(char32_t character);

}  // namespace gw::unicode
