// Writes each test picture as NAME.png with the PNG writer, using the thread
// count given, and its pixels as NAME.rgb (R, G, B, rows top first), for a
// decoder of another make to compare. Usage: png_test_files DIR THREADS
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "isolith/canvas/png_writer.h"
#include "parallel/thread_count.h"
#include "test_pictures.h"

int main(int argc, char** argv) {
    if (argc != 3 || parallel::SetJobThreads(parallel::ThreadCountFromText(argv[2])) != 0) {
        std::fprintf(stderr, "usage: png_test_files DIR THREADS\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (const TestPicture& picture : TestPictures()) {
        const std::string base = dir + "/" + picture.name;
        if (!isolith::WritePngFile((base + ".png").c_str(), picture.width, picture.height, picture.bgr.data())) {
            std::fprintf(stderr, "%s.png not written\n", base.c_str());
            return 1;
        }
        const std::string rgb = [&] {
            const auto pixels = RgbOf(picture);
            return std::string(pixels.begin(), pixels.end());
        }();
        std::ofstream(base + ".rgb", std::ios::binary) << rgb;
        std::printf("%s %d %d\n", picture.name.c_str(), picture.width, picture.height);
    }
    return 0;
}
