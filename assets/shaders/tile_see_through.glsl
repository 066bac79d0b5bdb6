// A tile between the camera and the vehicle. MULTIPLY_TRANSPARENCY thins it further between its markings.
#pragma keywords MULTIPLY_TRANSPARENCY
#define SEE_THROUGH
#include "tile.glsl"
