/*
 * The X pointer's shape as the server shows it now, read through the XFixes
 * extension: prints its name ("-" when the cursor was made without one, as
 * core font cursors are), its size and a hash of its pixels, e.g.
 * "watch 24x24 9c0d1f3a". With a file name it also writes the picture as a
 * PAM file (RGB_ALPHA) and prints its hot spot after the hash, so that the
 * pointer can be drawn into a screenshot, which leaves it out.
 *
 *   cc -o pointershape pointershape.c -lX11 -lXfixes
 *   DISPLAY=:64 pointershape [FILE.pam]
 *
 * Exits with 1 when the display or the extension is missing.
 */
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdint.h>
#include <stdio.h>

int main(int argc, char **argv)
{
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "pointershape: no display\n");
        return 1;
    }
    int event_base = 0;
    int error_base = 0;
    if (!XFixesQueryExtension(display, &event_base, &error_base)) {
        fprintf(stderr, "pointershape: the server has no XFixes\n");
        return 1;
    }
    XFixesCursorImage *image = XFixesGetCursorImage(display);
    if (!image) {
        fprintf(stderr, "pointershape: no cursor image\n");
        return 1;
    }
    /* FNV-1a over the ARGB pixels; the pixels come as longs, 32 bits used. */
    uint32_t hash = 2166136261u;
    const unsigned long count = (unsigned long)image->width * image->height;
    for (unsigned long i = 0; i < count; ++i) {
        const uint32_t pixel = (uint32_t)image->pixels[i];
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (pixel >> shift) & 0xffu;
            hash *= 16777619u;
        }
    }
    const char *name = image->name && image->name[0] ? image->name : "-";
    printf("%s %ux%u %08x", name, image->width, image->height, hash);
    if (argc > 1) {
        FILE *file = fopen(argv[1], "wb");
        if (!file) {
            perror(argv[1]);
            return 1;
        }
        fprintf(file, "P7\nWIDTH %u\nHEIGHT %u\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n",
                image->width, image->height);
        for (unsigned long i = 0; i < count; ++i) {
            /* Premultiplied ARGB, as the server keeps it, to straight RGBA. */
            const uint32_t pixel = (uint32_t)image->pixels[i];
            const unsigned alpha = pixel >> 24;
            unsigned char rgba[4] = {0, 0, 0, (unsigned char)alpha};
            for (int c = 0; c < 3 && alpha; ++c) {
                const unsigned value = (pixel >> (16 - 8 * c)) & 0xffu;
                const unsigned straight = value * 255u / alpha;
                rgba[c] = (unsigned char)(straight > 255u ? 255u : straight);
            }
            fwrite(rgba, 1, 4, file);
        }
        if (fclose(file) != 0) {
            perror(argv[1]);
            return 1;
        }
        printf(" %u,%u", image->xhot, image->yhot);
    }
    printf("\n");
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
