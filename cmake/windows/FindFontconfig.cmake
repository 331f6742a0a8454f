# Windows builds: the system matches fonts, so the graphics layer needs no
# fontconfig. Found, with nothing to link.
set(Fontconfig_FOUND TRUE)
