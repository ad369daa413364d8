#pragma once
// What the misbehaving pages under /test/ contain, so tests can compare what they decode.
#include <string_view>

namespace democlub {

// Text of /test/euckr-meta (sent in EUC-KR, its charset only in a <meta>).
inline constexpr std::string_view kEucKrMetaText = "안녕하세요, 파롬 클럽입니다. 일촌 신청 게시판에 놀러 오세요.";
// Text of /test/cp949 (CP949-only syllables, labelled euc-kr).
inline constexpr std::string_view kCp949Text = "똠방각하 뷁 쌰랄라";
// Largest body /test/big sends and longest wait /test/stall makes.
inline constexpr long long kMaxBigBytes = 1LL << 30;
inline constexpr long long kMaxStallMs = 10LL * 60 * 1000;

} // namespace democlub
