#include "app/links/advertising_draw.h"

#include <chrono>
#include <cmath>

namespace app::links {

int advertisingDraw(double r)
{
    // nearbyint rounds halves to even under the default rounding mode: 1.5 and 2.5 both give 2.
    return static_cast<int>(std::nearbyint(2.0 * r + 1.0));
}

AdvertisingVisibility visibilityForDraw(int n)
{
    switch (n) {
    case 1:
        return {false, true};
    case 2:
        return {true, false};
    default:
        return {}; // both stay visible, one over the other
    }
}

void AdvertisingRandom::reseedFromClock()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count()
        ^ std::chrono::system_clock::now().time_since_epoch().count();
    m_generator.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

double AdvertisingRandom::next()
{
    // 32 random bits over 2^32: exact in a double and never 1.
    return static_cast<double>(m_generator()) / 4294967296.0;
}

} // namespace app::links
