/* The one place that compiles the single-header decoders the checks use (the Vorbis decoder
   comes with the backends' common library). */
#define STB_IMAGE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_truetype.h>
