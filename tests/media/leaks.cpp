// Qt's PDF module, the scroller its view grabs, and GLib, the sound server and GStreamer set up for
// the video widget keep memory to the end of the process; that is theirs, not ours. Full stacks,
// so that only allocations made inside those libraries are let go.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Pdf.so\n"
           "leak:QScroller::grabGesture\n"
           "leak:libpulse.so\n"
           "leak:libgstreamer-1.0.so\n"
           "leak:libQt6Multimedia.so\n"
           "leak:libglib-2.0.so\n";
}
