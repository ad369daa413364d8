#pragma once
// The start-up draw between the banner and the advertising pane, and the visibility it gives.
#include <optional>
#include <random>

namespace app::links {

// n = 2r + 1 rounded to the nearest whole number, halves to the even one: 1 for r < 0.25,
// 2 for 0.25 <= r <= 0.75, 3 for r > 0.75.
int advertisingDraw(double r);

// What the draw does to the two: a value is set (banner first, then pane), nothing is left as it is.
struct AdvertisingVisibility {
    std::optional<bool> banner;
    std::optional<bool> pane;
};
AdvertisingVisibility visibilityForDraw(int n);

// The random numbers of the draw: a generator reseeded from the clock.
class AdvertisingRandom {
public:
    void reseedFromClock();
    // A number r with 0 <= r < 1.
    double next();

private:
    std::mt19937 m_generator;
};

} // namespace app::links
