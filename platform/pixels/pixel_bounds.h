#pragma once
// How far a control's pixels reach. Its persistent image is at most kMaxImageSide pixels wide and high:
// a larger control (far larger than any screen) shows its back colour beyond. Regions, which shape such
// images, keep only the pixels whose coordinates lie from -kMaxImageSide up to kMaxImageSide.
#include <cstdint>

namespace platform {

constexpr std::int32_t kMaxImageSide = 8192;

} // namespace platform
