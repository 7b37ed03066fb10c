/*
 * Declares the lower layer's one function, which the upper layer calls.
 */
#pragma once
int lowerValue();
