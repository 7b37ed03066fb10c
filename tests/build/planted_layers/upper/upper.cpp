/*
 * Builds the upper layer's value by adding one to lowerValue().
 */
#include <lower/lower.h>
#include "upper.h"

int upperValue()
{
    return lowerValue() + 1;
}
