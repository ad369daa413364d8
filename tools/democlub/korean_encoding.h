#pragma once
// Korean pages of the club are served the way Korean sites served them: CP949 bytes under the
// euc-kr label.
#include <string>
#include <string_view>

namespace democlub {

// UTF-8 to CP949 (the superset of EUC-KR). A character CP949 lacks, or a malformed UTF-8 sequence,
// becomes '?'.
std::string toCp949(std::string_view utf8);

} // namespace democlub
