// What the two programs import from the page, built for the browser with emscripten
// (emcc --js-library). It stands in for the console: a standard input that waits for the page to
// give it a character, and the calls of the program's own functions, reported to the page as they
// begin and end. The page (page.js) supplies Module.readByte, Module.enterCall and
// Module.leaveCall.

mergeInto(LibraryManager.library, {
    // A read from standard input, which is the only thing the programs read: the program sleeps
    // (asyncify unwinds it, and the page runs on) until the page hands over one byte, then goes on
    // where it stopped. The byte goes into the first buffer that has room; musl's stdio reads
    // with two, the caller's and the stream's own, of which either may be empty.
    fd_read__deps: ["$Asyncify"],
    fd_read: function (fd, iov, iovcnt, pnum) {
        if (fd !== 0) return {{{ cDefine("EBADF") }}};
        return Asyncify.handleSleep(function (wakeUp) {
            Module.readByte(function (byte) {
                var stored = 0;
                for (var i = 0; i < iovcnt && !stored; i++) {
                    var base = HEAP32[(iov + 8 * i) >> 2];
                    var length = HEAP32[(iov + 8 * i + 4) >> 2];
                    if (length > 0) {
                        HEAPU8[base] = byte;
                        stored = 1;
                    }
                }
                HEAP32[pnum >> 2] = stored;
                wakeUp(0);
            });
        });
    },

    // The hooks of -finstrument-functions-after-inlining, which the program's own code is compiled
    // with: fn is the function's index in the table, which the page turns into its name.
    __cyg_profile_func_enter: function (fn, callSite) {
        Module.enterCall(fn);
    },
    __cyg_profile_func_exit: function (fn, callSite) {
        Module.leaveCall(fn);
    },
    // The hooks are given the caller's address too, which emscripten finds by reading a stack
    // trace of JavaScript, at every call: the page has no use for it.
    emscripten_return_address__deps: [],
    emscripten_return_address: function (level) {
        return 0;
    },
});
