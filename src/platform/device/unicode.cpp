/*
 * Classifies a character by its Unicode general category, from HarfBuzz's built-in tables.
 */
#include "platform/device/unicode.hpp"

#include <hb.h>

namespace gw::unicode {

bool IsLetterOrDigit(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        // Only decimal digits count as numbers: a superscript two or a Roman numeral character
        // falls through to false, as do combining marks.
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
            return true;
        default:
            return false;
    }
}

}  // namespace gw::unicode
