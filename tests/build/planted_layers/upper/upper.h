/*
 * Declares the upper layer's function, whose result rests on the lower layer.
 */
#pragma once
int upperValue();
