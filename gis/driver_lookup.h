#pragma once

#include <gdal_priv.h>

#include <string>

namespace gis {

// Finding GDAL drivers by a file's extension, for the map-making core's
// vector output and contourmap's grid raster alike. Any thread, once the
// drivers are registered: GDAL's driver manager guards its own list.

// The extension of a file name in lower case without its dot; "" for none.
std::string ExtensionOf(const std::string& path);

// The first registered GDAL driver that lists extension (lower case, no dot)
// among its own and passes fits, or nullptr.
template <class Fits>
GDALDriver* DriverForExtension(const std::string& extension, Fits&& fits);

// Whether a driver's list of extensions (blank-separated) holds extension.
bool ListsExtension(GDALDriver& driver, const std::string& extension);

template <class Fits>
GDALDriver* DriverForExtension(const std::string& extension, Fits&& fits) {
    GDALDriverManager& drivers = *GetGDALDriverManager();
    for (int i = 0; i < drivers.GetDriverCount(); ++i) {
        GDALDriver* driver = drivers.GetDriver(i);
        if (fits(*driver) && ListsExtension(*driver, extension)) return driver;
    }
    return nullptr;
}

}  // namespace gis
