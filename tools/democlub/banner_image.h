#pragma once
// The advertiser's animated banner: a 120 x 240 GIF drawn in code.
#include <string>

namespace democlub {

inline constexpr int kBannerWidth = 120;
inline constexpr int kBannerHeight = 240;

// The GIF file, built once.
const std::string& bannerGif();
// The request page's small stamp: a 60 x 20 single-colour GIF.
const std::string& stampGif();

} // namespace democlub
