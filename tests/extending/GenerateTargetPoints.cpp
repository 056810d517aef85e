// Writes the target-point source of a copy of the project from the points of every mode that
// holds its own areas ("MODE X Y" lines on standard input), as the baker would after its fit.

#include "TargetPointsSource.h"

#include <iostream>

int main() {
    bake::ModePoints points;
    std::size_t mode = 0;
    double x = 0, y = 0;
    while (std::cin >> mode >> x >> y) {
        points.at(mode).push_back({x, y});
    }
    std::cout << bake::targetPointsSource(points);
}
