// CI's checks of the two pages that the web preset builds (npm --prefix web run check), each
// opened from disk in Debian's chromium, headless. For each page:
//   - the text that it shows is tests/demo/transcript.txt, byte for byte;
//   - the program still waits a second after the prompt; Enter ends it with exit status 0, and
//     nothing more is written;
//   - each step line's calls hold its own pizza's step, named from the line (NYCheesePizza::bake
//     for "Baking the New York cheese pizza."), called from PizzaShop::orderPizza in the demo; the
//     first step line of each order also holds its region's shop's createPizza, called from
//     PizzaShop::orderPizza, in the demo, and makePizza in the other program;
//   - step mode (#step): ↓ and → reveal an order and a line; at 1024 x 768 every order and the
//     calls of all its lines show whole, in type of 18 pt (24 px) or more, in the demo from main to
//     the pizza's last step;
//   - when standard output fails (the page's sink of it made to throw), the page shows exit
//     status 1 and the program's line on standard error;
//   - without WebAssembly, the page says so;
//   - bytes of UTF-8 and of HTML, given one at a time, show as the text that they are.
// Every fault is told, then the command fails. CHROME_PATH names the browser, else chromium on
// the PATH.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";
import { chromiumFlags, chromiumPath } from "../.ci/chromium.mjs";

const root = path.resolve(import.meta.dirname, "..");
const transcript = fs.readFileSync(path.join(root, "tests/demo/transcript.txt"), "utf8");
const pages = [
    { file: "build/web/index.html", program: "pizza-demo", withThePattern: true },
    { file: "build/web/without-the-pattern.html", program: "pizza-simple-factory" },
];
// The story's regions as the lines print them, and their prefixes in class names; the steps, by
// their verbs. A region or a step added to the program is added here too, or the calls' check
// fails, naming this file.
const prefixes = { "New York": "NY", Chicago: "Chicago", California: "California" };
const steps = { Preparing: "prepare", Baking: "bake", Cuting: "cut", Boxing: "box" };

// Chromium as the checks and the benchmark start it, with a profile of its own that nothing has
// touched.
export async function launch(profile) {
    return puppeteer.launch({
        executablePath: chromiumPath(),
        headless: true,
        userDataDir: profile,
        args: chromiumFlags,
    });
}

export const pageUrl = (file, hash = "") => pathToFileURL(path.join(root, file)).href + hash;

// What the page shows of the program, read in the page.
const shown = () => ({
    text: [...document.querySelectorAll("#transcript .text")].map((e) => e.textContent).join(""),
    state: document.body.dataset.state,
    status: document.getElementById("status").textContent,
    stderr: document.getElementById("stderr").textContent,
    problem: document.getElementById("problem").textContent,
});

// The calls that the page shows for each line, one line chosen after the other. Runs in the page.
function callsOfEveryLine() {
    return [...document.querySelectorAll("#transcript .row")].map((row) => {
        row.click();
        const calls = [...document.querySelectorAll("#current-calls li")].map((item) => ({
            name: item.dataset.name,
            depth: Number(item.dataset.depth),
            running: item.classList.contains("running"),
        }));
        return { text: row.firstChild.textContent, calls };
    });
}

const waitForState = (page, state, timeout) =>
    page.waitForFunction((wanted) => document.body.dataset.state === wanted, { timeout }, state);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The first line where two texts differ, as a fault.
function firstDifference(shownText) {
    const want = transcript.split(/(?<=\n)/);
    const got = shownText.split(/(?<=\n)/);
    const at = want.findIndex((line, index) => line !== got[index]);
    const index = at < 0 ? want.length : at;
    return `the text differs from tests/demo/transcript.txt at line ${index + 1}: ` +
        `${JSON.stringify(got[index] ?? "(nothing)")} where ${JSON.stringify(want[index] ?? "(nothing)")} is expected`;
}

// The faults of the calls of every step line.
function callFaults(lines, withThePattern) {
    const faults = [];
    let first = true; // the first step line of an order
    lines.forEach(({ text, calls }, index) => {
        const step = /^\t(\w+) the (.+?) (\w+) pizza\./.exec(text); // its text checked above
        if (!step) {
            first = true;
            return;
        }
        const [, verb, region, kind] = step;
        const prefix = prefixes[region] ?? region;
        const pizza = `${prefix}${kind[0].toUpperCase()}${kind.slice(1)}Pizza::${steps[verb] ?? verb}`;
        const callerOf = (at) => calls.slice(0, at).reverse().find((c) => c.depth < calls[at].depth);
        const called = (name, from) =>
            calls.some((call, at) => !call.running && call.name === name &&
                (!from || callerOf(at)?.name === from));
        const from = withThePattern ? "PizzaShop::orderPizza" : null;
        const wanted = [pizza];
        if (first) wanted.push(withThePattern ? `${prefix}PizzaShop::createPizza` : "makePizza");
        for (const name of wanted) {
            if (!called(name, from)) {
                const shownCalls = calls.map((c) => c.name).join(" → ") || "none";
                const unknown = [
                    ...(region in prefixes ? [] : [`the region "${region}" in prefixes`]),
                    ...(verb in steps ? [] : [`the verb "${verb}" in steps`]),
                ];
                faults.push(`line ${index + 1}, ${JSON.stringify(text)}: its calls hold no ` +
                    `${name}${from ? ` called from ${from}` : ""}; they are ${shownCalls}` +
                    (unknown.length ? ` (web/check-pages.mjs lacks ${unknown.join(" and ")}: add it)` : ""));
            }
        }
        first = false;
    });
    return faults;
}

// The whole run of one page: the transcript, the wait, Enter, the calls.
async function checkRun(browser, { file, withThePattern }) {
    const faults = [];
    const page = await browser.newPage();
    try {
        await page.goto(pageUrl(file));
        await waitForState(page, "waiting", 10000).catch(() => {});
        const before = await page.evaluate(shown);
        if (before.state !== "waiting") {
            return [`the program does not wait for Enter: the page says "${before.status}" ${before.problem}`];
        }
        if (before.text !== transcript) faults.push(firstDifference(before.text));
        await sleep(1000);
        const waited = await page.evaluate(shown);
        if (waited.state !== "waiting") faults.push(`a second after the prompt, "${waited.status}"`);
        await page.keyboard.press("Enter");
        await waitForState(page, "ended", 5000).catch(() => {});
        const after = await page.evaluate(shown);
        if (after.status !== "exit status 0") faults.push(`after Enter, "${after.status}"`);
        if (after.text !== before.text) faults.push("after Enter, the program wrote more");
        if (after.stderr) faults.push(`standard error holds ${JSON.stringify(after.stderr)}`);
        faults.push(...callFaults(await page.evaluate(callsOfEveryLine), withThePattern));
    } finally {
        await page.close();
    }
    return faults;
}

// Step mode at 1024 x 768: the keys, and every order whole and large, with its calls.
async function checkStepMode(browser, { file, withThePattern }) {
    const faults = [];
    const page = await browser.newPage();
    try {
        await page.setViewport({ width: 1024, height: 768 });
        await page.goto(pageUrl(file, "#step"));
        await waitForState(page, "waiting", 10000).catch(() => {});
        const order = () =>
            page.$$eval("#transcript .row.in-order .text", (texts) => texts.map((t) => t.textContent));
        const want = transcript.split(/(?<=\n)/);
        await page.keyboard.press("ArrowDown");
        await page.click("#next-order"); // the button keeps the focus, but not the keys
        const firstOrder = await order();
        if (firstOrder.join("") !== want.slice(1, 6).join("")) {
            faults.push(`step mode: ↓ and Next order show ${JSON.stringify(firstOrder)}, not the first order`);
        }
        await page.keyboard.press(" ");
        const nextLine = await order();
        if (nextLine.join("") !== want[6]) {
            faults.push(`step mode: Space then shows ${JSON.stringify(nextLine)}, not ${JSON.stringify(want[6])}`);
        }
        // Every order whole, from the first, with the calls of all its lines.
        for (let presses = 0; presses < want.length && (await order()).length; presses++) {
            await page.keyboard.press("ArrowLeft");
        }
        let largest = 0;
        for (let presses = 0; presses < want.length; presses++) {
            await page.keyboard.press("ArrowDown");
            if ((await order()).join("").startsWith("Press enter")) break;
            const [faultsHere, callsShown] = await page.evaluate(orderFaults);
            faults.push(...faultsHere.map((fault) => `step mode at 1024 x 768: ${fault}`));
            largest = Math.max(largest, callsShown);
        }
        if (withThePattern && largest < 7) {
            faults.push(`step mode: no order shows its calls from main to the last step, only ${largest}`);
        }
    } finally {
        await page.close();
    }
    return [...new Set(faults)];
}

// In the page: each line of the order shown, and each of its calls, in 18 pt (24 px) or more and
// whole in the window; and how many calls show.
function orderFaults() {
    const seen = [...document.querySelectorAll("#transcript .row.in-order .text, #current-calls li")];
    const calls = document.querySelectorAll("#current-calls li").length;
    const marked = document.querySelector("#transcript .row.in-order.current") &&
        document.querySelector("#current-calls li.of-line");
    const order = [...document.querySelectorAll("#transcript .row.in-order .text")].map((e) => e.textContent);
    return [
        (marked ? [] : [`the order ${JSON.stringify(order.join(""))} marks no current line and its calls`]).concat(
            seen.flatMap((element) => {
            const box = element.getBoundingClientRect();
            const px = parseFloat(getComputedStyle(element).fontSize);
            const out = box.left < 0 || box.top < 0 || box.right > innerWidth || box.bottom > innerHeight;
            return [
                ...(px < 24 ? [`${JSON.stringify(element.textContent)} is in ${px} px type`] : []),
                ...(out ? [`${JSON.stringify(element.textContent)} is not whole in the window`] : []),
            ];
            })),
        calls,
    ];
}

// What a region that a learner adds may print: a character of two bytes, which reaches the page
// one byte at a time, as every byte that the program writes does, and the characters of HTML.
// Given to the page's sink of standard output after the prompt, it must show as written, as text.
const learnersLine = "Tobrin walks into a São Paulo & A&B <Pizza> Shop to order some pizzas.\n";

async function checkText(browser, { file }) {
    const page = await browser.newPage();
    try {
        await page.goto(pageUrl(file));
        await waitForState(page, "waiting", 10000).catch(() => {});
        const after = await page.evaluate((line) => {
            for (const byte of new TextEncoder().encode(line)) Module.stdout(byte);
            const texts = [...document.querySelectorAll("#transcript .text")];
            return {
                text: texts.map((e) => e.textContent).join(""),
                elements: document.querySelectorAll("#transcript .text *").length,
            };
        }, learnersLine);
        if (!after.text.endsWith(learnersLine) || after.elements) {
            return [`the bytes of ${JSON.stringify(learnersLine)} show as ` +
                `${JSON.stringify(after.text.slice(-learnersLine.length))}, with ${after.elements} elements made`];
        }
        return [];
    } finally {
        await page.close();
    }
}

// A page whose standard output fails, or that has no WebAssembly: before the page's script runs,
// the sink that it gives for standard output is swapped for one that throws, as a full disk
// would, or WebAssembly is taken away.
const failingStdout = () => {
    window.Module = {
        get stdout() {
            return () => {
                throw new Error("no room for the output");
            };
        },
        set stdout(sink) {},
    };
};
const noWebAssembly = () => {
    delete window.WebAssembly;
};

async function checkFailures(browser, { file, program }) {
    const faults = [];
    const page = await browser.newPage();
    try {
        await page.evaluateOnNewDocument(failingStdout);
        await page.goto(pageUrl(file));
        await waitForState(page, "waiting", 10000).catch(() => {});
        await page.keyboard.press("Enter");
        await waitForState(page, "ended", 5000).catch(() => {});
        const failed = await page.evaluate(shown);
        const line = new RegExp(`^${program}: the transcript could not be written to standard output(: .+)?\n$`);
        if (failed.status !== "exit status 1" || !line.test(failed.stderr)) {
            faults.push(`when standard output fails, the page shows "${failed.status}" and ` +
                `standard error ${JSON.stringify(failed.stderr)}, not exit status 1 and ` +
                `"${program}: the transcript could not be written to standard output"`);
        }
    } finally {
        await page.close();
    }
    const bare = await browser.newPage();
    try {
        await bare.evaluateOnNewDocument(noWebAssembly);
        await bare.goto(pageUrl(file));
        await waitForState(bare, "failed", 5000).catch(() => {});
        const { problem } = await bare.evaluate(shown);
        if (!/WebAssembly/.test(problem)) {
            faults.push(`without WebAssembly, the page says ${JSON.stringify(problem)}`);
        }
    } finally {
        await bare.close();
    }
    return faults;
}

// Run only when started as the command, not when the benchmark borrows launch().
if (process.argv[1] === import.meta.filename) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "pizza-pages-"));
    const browser = await launch(profile);
    let failed = 0;
    try {
        await Promise.all(pages.map(async (each) => {
            if (!fs.existsSync(path.join(root, each.file))) {
                console.error(`${each.file}: missing: cmake --preset web && cmake --build --preset web`);
                failed++;
                return;
            }
            const faults = (await Promise.all([
                checkRun(browser, each),
                checkStepMode(browser, each),
                checkFailures(browser, each),
                checkText(browser, each),
            ])).flat();
            for (const fault of faults) console.error(`${each.file}: ${fault}`);
            if (faults.length) failed++;
            else console.log(`${each.file}: the transcript, the wait, status 0, the calls of every step line, step mode, a failed write, no WebAssembly, a learner's text`);
        }));
    } finally {
        await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
    }
    if (failed) {
        console.error(`check-pages: ${failed} of ${pages.length} pages failed`);
        process.exit(1);
    }
    console.log(`check-pages: ${pages.length} passed, 0 failed`);
}
