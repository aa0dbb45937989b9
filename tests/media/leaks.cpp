// Qt's PDF module, the scroller its view grabs, and GLib, the sound server and GStreamer set up for
// the video widget keep memory to the end of the process; that is theirs, not ours. An allocation
// is let go by the library that made it: the frame that called the allocator (or the C library
// routine that did, for the last entry) is what each entry matches. The stacks are the frame
// pointers' (the sanitizer's default), which those libraries keep too few of to reach further:
// the unwinder that reads their tables cost more than half of a window test's time, since each
// allocation paid for its frames and a window test makes millions. A program that plays through
// the real media backends (KV_WHOLE_LEAK_STACKS) loads plugin libraries of its own, which the
// machine's install decides: there the whole stack is read, to reach a library named below. Set
// fast_unwind_on_malloc=0 in ASAN_OPTIONS to see a whole stack when chasing a leak.
#ifdef KV_WHOLE_LEAK_STACKS
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0:malloc_context_size=8"; }
#endif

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
           "leak:_dl_init\n"
           // a formatted string GLib keeps, its caller past the frames the stack holds
           "leak:__vasprintf_internal\n";
}
