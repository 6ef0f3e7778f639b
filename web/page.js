// The page's script (emcc --pre-js): it runs the program, shows what the program writes, byte for
// byte, and beside each line the calls of the program's own functions that wrote it, as they
// happened; it gives the program its one character when Enter is pressed, and shows how it ended.
//
// The calls for a line: the calls that began since the previous line ended, each under the call
// that made it, and the calls already running when the line ends, which made them. They come from
// the hooks that the program's own code is compiled with (library.js), and their names from the
// symbol map that the build puts in the page. Nothing here knows the program's classes or texts.

// Names -------------------------------------------------------------------------------------------

// The names of the program's functions by their index in the WebAssembly module, as "index:name"
// lines: the symbol map that the build put in the page, whose names are demangled, with some
// characters written as in the module's name section ("\28" for "("). Each is shown without its
// parameters, its return type (a template function's) and the anonymous namespace's prefix; the
// standard library's and the runtime's are left out. emscripten renames int main() to
// __original_main.
var functionNames = (function () {
    var names = new Map();
    var block = document.getElementById("function-names");
    (block ? block.textContent : "").split("\n").forEach(function (entry) {
        var colon = entry.indexOf(":");
        if (colon < 0) return;
        var name = shortName(
            entry.slice(colon + 1).replace(/\\([0-9a-f]{2})/g, function (escape, hex) {
                return String.fromCharCode(parseInt(hex, 16));
            }),
        );
        if (name === "__original_main") name = "main";
        if (/^(std::|__)/.test(name) || /thunk to /.test(name)) return;
        names.set(Number(entry.slice(0, colon)), name);
    });
    return names;
})();

// "void visit<NYPizzaShop>(char const*, Kept&)" as "visit<NYPizzaShop>": what stands after the
// return type and before the parameters, outside any template's angle brackets.
function shortName(name) {
    name = name.replace(/\(anonymous namespace\)::/g, "");
    var depth = 0;
    for (var i = name.length - 1; i >= 0; i--) {
        if (name[i] === ")") depth++;
        if (name[i] === "(" && --depth === 0) {
            name = name.slice(0, i);
            break;
        }
    }
    depth = 0;
    for (var j = name.length - 1; j >= 0; j--) {
        if (name[j] === ">") depth++;
        if (name[j] === "<") depth--;
        if (name[j] === " " && depth === 0) return name.slice(j + 1);
    }
    return name;
}

// The name of a function that the hooks report by its index in the table; null for one left out.
var namesByTableIndex = new Map();
function nameOf(fn) {
    if (!namesByTableIndex.has(fn)) {
        var wasmFunction = wasmTable.get(fn); // its name is its index in the module
        namesByTableIndex.set(fn, functionNames.get(Number(wasmFunction && wasmFunction.name)) || null);
    }
    return namesByTableIndex.get(fn);
}

// The role that a function plays in the pattern, from its name, as the program names its classes:
// a member of a class whose name ends in PizzaShop is the creator's, and createPizza is the factory
// method; a member of a class whose name ends in Pizza is the product's; a free function makeX is a
// simple factory (the program without the pattern); all else is the client's, the script's.
function roleOf(name) {
    var plain = name.replace(/<[^<>]*>/g, "").replace(/<[^<>]*>/g, ""); // template arguments out
    var parts = plain.split("::");
    var method = parts.pop();
    var className = parts.pop();
    if (!className) return /^make[A-Z]/.test(method) ? "simple factory" : "client";
    if (method === "createPizza") return "factory method";
    if (/PizzaShop$/.test(className)) return "creator";
    if (/Pizza$/.test(className)) return "product";
    return "client";
}

// Calls and lines ---------------------------------------------------------------------------------

var stack = []; // the calls running now, innermost last; null for a function left out
var lines = []; // { text, calls, writer, ended }: what the program wrote, line by line
var startedSince = []; // the calls that began since the previous line ended
var line = newLine();

function newLine() {
    var started = { text: "", calls: [], writer: null, ended: false, row: null };
    lines.push(started);
    return started;
}

function running() {
    return stack.filter(Boolean);
}

Module.enterCall = function (fn) {
    var name = nameOf(fn);
    if (!name) return stack.push(null);
    var call = { name: name, role: roleOf(name), depth: running().length, running: false };
    stack.push(call);
    startedSince.push(call);
};

Module.leaveCall = function () {
    stack.pop();
};

// The calls of the line as it is now: those running that began before it, then those that began
// since the previous line ended, in the order in which they began.
function callsOfLine() {
    var before = running().filter(function (call) {
        return startedSince.indexOf(call) < 0;
    });
    return before
        .map(function (call) {
            return { name: call.name, role: call.role, depth: call.depth, running: true };
        })
        .concat(startedSince);
}

// Output ------------------------------------------------------------------------------------------

// UTF-8 in, text out, one byte at a time: a character whose bytes come in separate writes is
// shown once its last byte has come.
var stdoutText = new TextDecoder("utf-8");
var stderrText = new TextDecoder("utf-8");

Module.stdout = function (byte) {
    var text = stdoutText.decode(Uint8Array.of(byte), { stream: true });
    for (var i = 0; i < text.length; i++) {
        line.text += text[i];
        line.writer = running().pop() || null;
        if (text[i] === "\n") {
            endLine();
        }
    }
    show(line);
};

function endLine() {
    line.calls = callsOfLine();
    line.ended = true;
    startedSince = [];
    show(line);
    line = newLine();
}

Module.stderr = function (byte) {
    document.getElementById("stderr").textContent += stderrText.decode(Uint8Array.of(byte), {
        stream: true,
    });
    document.getElementById("stderr-box").hidden = false;
};

// Showing it --------------------------------------------------------------------------------------

var transcript = document.getElementById("transcript");
var selected = null; // the line whose calls the page shows, when the reader has chosen one

function show(shown) {
    if (!shown.row) {
        if (!shown.text) return;
        shown.row = document.createElement("div");
        shown.row.className = "row";
        shown.row.innerHTML = '<span class="text"></span><span class="calls"></span>';
        shown.row.addEventListener("click", function () {
            selected = shown;
            showCurrent();
        });
        transcript.appendChild(shown.row);
    }
    shown.row.firstChild.textContent = shown.text;
    shown.row.classList.toggle("empty", isEmpty(shown));
    var calls = shown.ended ? shown.calls : callsOfLine();
    // Beside the line, the calls that made it; the client's calls that were already running
    // only where there is no other.
    var beside = calls.filter(function (call) {
        return !(call.running && call.role === "client");
    });
    shown.row.lastChild.textContent = (beside.length ? beside : calls.slice(-1))
        .map(function (call) {
            return call.name;
        })
        .join(" → ");
    if (!stepMode) showCurrent();
}

// The lines that the page shows: those that hold a character.
function shownLines() {
    return lines.filter(function (each) {
        return each.row;
    });
}

// The current line: the one chosen, else in step mode the last line of text shown, else the last
// one.
function currentLine() {
    var all = shownLines();
    if (stepMode) {
        var last = revealed - 1;
        while (last > 0 && isEmpty(all[last])) last--;
        return all[last] || null;
    }
    return selected || all[all.length - 1] || null;
}

function callsOf(shown) {
    return shown.ended ? shown.calls : callsOfLine();
}

// The calls of the lines of the current order, so far: each line's own, and the calls already
// running for its first line only, as those of the later lines ran for the first too.
function callsOfOrder() {
    var all = shownLines();
    return all.slice(orderStart(), revealed).flatMap(function (each, index) {
        return callsOf(each).filter(function (call) {
            return index === 0 || !call.running;
        });
    });
}

// The calls of the current line, one under the other, each under its caller, with its role; in
// step mode, those of its whole order so far, the current line's marked.
function showCurrent() {
    var current = currentLine();
    lines.forEach(function (each) {
        if (each.row) each.row.classList.toggle("current", each === current);
    });
    document.getElementById("current-label").textContent = stepMode
        ? "The calls for the current order, those of its last line in bold"
        : "The calls for the current line";
    var list = document.getElementById("current-calls");
    list.textContent = "";
    if (!current) return;
    var ofLine = callsOf(current);
    var calls = stepMode ? callsOfOrder() : ofLine;
    var base = calls.length ? calls[0].depth : 0;
    calls.forEach(function (call) {
        var item = document.createElement("li");
        item.className = call.running ? "running" : "";
        if (stepMode && ofLine.indexOf(call) >= 0) item.classList.add("of-line");
        item.dataset.name = call.name;
        item.dataset.depth = call.depth;
        item.dataset.role = call.role;
        item.style.paddingLeft = call.depth - base + "em";
        item.textContent = call.name;
        var role = document.createElement("span");
        role.className = "role " + call.role.replace(" ", "-");
        role.textContent = call.role;
        item.appendChild(role);
        list.appendChild(item);
    });
}

// Step mode ---------------------------------------------------------------------------------------

// One line at a time, or one order: a request and its steps, or a visit's opening line. A line that
// the client wrote (not empty) starts an order; the lines that others wrote for it follow.
var stepMode = false;
var revealed = 0; // how many lines step mode shows

function startsAnOrder(each) {
    return each.text.trim() !== "" && (!each.writer || each.writer.role === "client");
}

// Where the order of the last line shown starts.
function orderStart() {
    var all = shownLines();
    var start = revealed - 1;
    while (start > 0 && !startsAnOrder(all[start])) start--;
    return Math.max(0, start);
}

function reveal(count) {
    var all = shownLines();
    revealed = Math.max(0, Math.min(all.length, count));
    var start = orderStart();
    all.forEach(function (each, index) {
        each.row.classList.toggle("in-order", index >= start && index < revealed);
    });
    showCurrent();
}

// Step mode leaves empty lines out of sight, so that a press always shows a line of text.
function isEmpty(each) {
    return each.text.trim() === "";
}

function nextLine() {
    var all = shownLines();
    var count = revealed + 1;
    while (count < all.length && isEmpty(all[count - 1])) count++;
    reveal(count);
}

function previousLine() {
    var all = shownLines();
    var count = revealed - 1;
    while (count > 0 && isEmpty(all[count - 1])) count--;
    reveal(count);
}

function nextOrder() {
    var all = shownLines();
    var count = revealed + 1;
    while (count < all.length && !startsAnOrder(all[count])) count++;
    reveal(count);
}

function setStepMode(on) {
    stepMode = on;
    document.body.classList.toggle("step", on);
    document.getElementById("step-mode").setAttribute("aria-pressed", String(on));
    if (on) reveal(0);
    else showCurrent();
}

// Input and the end -------------------------------------------------------------------------------

var giveByte = null; // set while the program waits for its character

Module.readByte = function (give) {
    giveByte = give;
    if (line.row) show(line); // the prompt, with the calls that wrote it
    setStatus("waiting", "waiting for Enter");
    document.getElementById("enter").disabled = false;
};

function pressEnter() {
    if (!giveByte) return;
    var give = giveByte;
    giveByte = null;
    document.getElementById("enter").disabled = true;
    setStatus("running", "running");
    give(10);
}

function setStatus(state, text) {
    document.body.dataset.state = state;
    document.getElementById("status").textContent = text;
}

function ended(status) {
    giveByte = null;
    document.getElementById("enter").disabled = true;
    setStatus("ended", "exit status " + status);
}

function problem(text) {
    document.getElementById("problem").textContent = text;
    setStatus("failed", "not running");
}

// emscripten calls main only when told to, here, so that the page learns how it ended: at once, or
// once the wait that asyncify began is over (emscripten's callMain does not pass that status on).
Module.noInitialRun = true;
Module.onRuntimeInitialized = function () {
    setStatus("running", "running");
    var status = callMain([]);
    if (Asyncify.currData) Asyncify.whenDone().then(ended);
    else ended(status);
};

Module.onAbort = function (what) {
    if (typeof WebAssembly !== "object") {
        problem("This browser cannot run the program: it has no WebAssembly. Open the page in a " +
            "current Firefox, Chrome, Edge or Safari.");
    } else {
        problem("The program stopped: " + what);
    }
};

window.addEventListener("error", function (event) {
    problem("The page failed: " + event.message);
});

// The keys and the buttons --------------------------------------------------------------------------

document.getElementById("step-mode").addEventListener("click", function () {
    setStepMode(!stepMode);
});
document.getElementById("next-line").addEventListener("click", nextLine);
document.getElementById("next-order").addEventListener("click", nextOrder);
document.getElementById("enter").addEventListener("click", pressEnter);

// The page's keys mean the same wherever the focus is, so that a button clicked a moment ago does
// not take them over: Enter is always the program's, and in step mode Space is the next line and
// Escape leaves step mode. Only a focused link keeps Enter, to follow it; a focused button keeps
// Space outside step mode.
document.addEventListener("keydown", function (event) {
    var onLink = event.target.tagName === "A" && event.key === "Enter";
    var onButton = event.target.tagName === "BUTTON" && event.key === " " && !stepMode;
    if (onLink || onButton || event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.key === "Enter") pressEnter();
    else if (stepMode && (event.key === "ArrowRight" || event.key === " ")) nextLine();
    else if (stepMode && event.key === "ArrowDown") nextOrder();
    else if (stepMode && event.key === "ArrowLeft") previousLine();
    else if (stepMode && event.key === "Escape") setStepMode(false);
    else return;
    event.preventDefault();
});

setStepMode(location.hash === "#step");
