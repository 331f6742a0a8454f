# Windows builds: the system renders text, so the graphics layer needs no
# FreeType. Found, with nothing to link.
set(Freetype_FOUND TRUE)
set(FREETYPE_FOUND TRUE)
