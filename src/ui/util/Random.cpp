/*
 * Creates and seeds the shared generator on first use.
 */
#include "ui/util/Random.h"

namespace movra::ui {

std::mt19937& RandomGenerator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace movra::ui
