// The growth figures: each case timed at its sizes, the larger ones skipped once they would take too long, and the
// log-log slope of the times over the sizes.
#include "growth.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "line_fit.h"
#include "median.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double runsAddUpTo = 0.1;  // seconds of timed runs at one size
constexpr std::size_t maxRuns = 1000;
constexpr double capSeconds = 3;  // a size predicted to take longer is skipped, and so is every larger one

// One size run: the median time of one run, and the wall time of the whole size (its untimed set-up included).
struct Point {
    double size, seconds, wall;
};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The slope of log(value) over log(size), least squares.
double slope(const std::vector<Point>& points, double Point::*value) {
    std::vector<double> x, y;
    for (const Point& p : points) {
        x.push_back(std::log(p.size));
        y.push_back(std::log(p.*value));
    }
    return leastSquaresSlope(x, y);
}

// The slope from the size before the last to the last.
double lastSlope(const std::vector<Point>& points, double Point::*value) {
    return slope({points.end() - 2, points.end()}, value);
}

// The longer of the next size's run and its wall time, each grown from the last size at the slope from the size
// before (at least linearly).
double predictedSeconds(const std::vector<Point>& points, double size) {
    const Point& last = points.back();
    double longest = 0;
    for (double Point::*value : {&Point::seconds, &Point::wall}) {
        const double k = points.size() < 2 ? 1 : std::max(1.0, lastSlope(points, value));
        longest = std::max(longest, last.*value * std::pow(size / last.size, k));
    }
    return longest;
}

// A time in the unit that keeps it readable.
std::string duration(double seconds) {
    char text[32];
    if (seconds < 1e-3) std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    else if (seconds < 1) std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

void printRow(const std::string& name, const std::string& size, const std::string& time, const std::string& exponent) {
    std::printf("| %-44s | %13s | %12s | %-8s |\n", name.c_str(), size.c_str(), time.c_str(), exponent.c_str());
}

// Whether the size is predicted to take over the cap; if so it is printed as skipped.
bool skipped(const GrowthCase& growth, const std::vector<Point>& points, int size) {
    if (points.empty()) return false;
    const double predicted = predictedSeconds(points, size);
    if (predicted <= capSeconds) return false;
    printRow(growth.name, std::to_string(size), "skipped", "predicted " + duration(predicted) + ", over the cap");
    return true;
}

// The case at each size in turn, with the slope from the size before, then the slope fitted over them all.
void runCase(const GrowthCase& growth) {
    std::vector<Point> points;
    for (const int size : growth.sizes) {
        if (skipped(growth, points, size)) break;
        const auto start = Clock::now();
        const double seconds = growth.secondsAt(size);
        points.push_back({static_cast<double>(size), seconds, secondsSince(start)});
        char exponent[16] = "";
        if (points.size() > 1) std::snprintf(exponent, sizeof exponent, "%.2f", lastSlope(points, &Point::seconds));
        printRow(growth.name, std::to_string(size), duration(seconds), exponent);
    }
    char fitted[16] = "";
    if (points.size() > 1) std::snprintf(fitted, sizeof fitted, "%.2f", slope(points, &Point::seconds));
    const std::string sizes =
        std::to_string(growth.sizes.front()) + " to " + std::to_string(static_cast<int>(points.back().size));
    printRow(growth.name + ", fitted", sizes, "", fitted);
}

}  // namespace

double medianRun(const std::function<double()>& run) {
    std::vector<double> times;
    double total = 0;
    while (total < runsAddUpTo && times.size() < maxRuns) {
        times.push_back(run());
        total += times.back();
    }
    return median(times);
}

void printGrowth(const std::vector<GrowthCase>& cases) {
    std::printf("Growth with size: the median time of one run at each size, and the exponent of the size that the\n"
                "times follow (log-log slope: from the size before, and fitted over the sizes run by least squares;\n"
                "1 is linear). A size predicted to take over %.0f s is skipped with the larger ones.\n\n",
                capSeconds);
    printRow("case", "size", "time", "exponent");
    std::printf("|%s|%s:|%s:|%s|\n", std::string(46, '-').c_str(), std::string(14, '-').c_str(),
                std::string(13, '-').c_str(), std::string(10, '-').c_str());
    for (const GrowthCase& growth : cases) runCase(growth);
}
