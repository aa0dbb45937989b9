// Qt's PDF module, the scroller its view grabs, and GLib, the sound server and GStreamer set up for
// the video widget keep memory to the end of the process; that is theirs, not ours. Stacks taken
// by the unwinder that reads those libraries' tables (they keep no frame pointers), so that only
// allocations made inside them are let go. Eight frames reach the library in every case above and
// cost a third of thirty: each allocation pays for its frames, and a window test makes millions.
// Raise malloc_context_size in ASAN_OPTIONS to see a longer stack when chasing a leak.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0:malloc_context_size=8"; }
// The media libraries' plugins are loaded and dropped at run time, and reading their threads'
// dynamic storage at the exit check now and then crashes the checker itself. Without thread
// storage as a root the check is only stricter: memory held there alone would be reported, as
// the loader's own lists of a loaded plugin's libraries are (let go below).
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Pdf.so\n"
           "leak:QScroller::grabGesture\n"
           "leak:libpulse.so\n"
           "leak:libgstreamer-1.0.so\n"
           "leak:libQt6Multimedia.so\n"
           "leak:libglib-2.0.so\n"
           "leak:_dl_map_object_deps\n"
           // the print system's per-thread globals, which a printer's set-up makes (thread
           // storage is no root here)
           "leak:libcups.so\n"
           // the xcb platform's accessibility bridge, on a real screen
           "leak:libdbus-1.so\n"
           // what the media backend's plugin libraries set up as they are loaded
           "leak:_dl_init\n";
}
