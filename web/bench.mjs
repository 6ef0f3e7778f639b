// The benchmark of the two pages (npm --prefix web run bench), not a test: for each page, what it
// loads (its bytes, and gzipped as a static host may send it) and the time from opening it, from
// disk, to the prompt (the program waiting for Enter), over several runs: min, median and max.
// The goals: at most 150 kB gzipped, and the prompt within 300 ms.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { launch, pageUrl } from "./check-pages.mjs";

const root = path.resolve(import.meta.dirname, "..");
const files = ["build/web/index.html", "build/web/without-the-pattern.html"];
const runs = Number(process.env.PIZZA_BENCH_RUNS ?? 9);

// Records, in the page, the time since the page began to open at which the program waits.
const markTheWait = () => {
    new MutationObserver(() => {
        if (document.body?.dataset.state === "waiting" && !window.pizzaWaitedAt) {
            window.pizzaWaitedAt = performance.now();
        }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-state"] });
};

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "pizza-bench-"));
const browser = await launch(profile);
try {
    for (const file of files) {
        const bytes = fs.readFileSync(path.join(root, file));
        const loaded = new Set(); // what the page asks for besides itself
        const times = [];
        for (let run = 0; run < runs; run++) {
            const page = await browser.newPage();
            page.on("request", (request) => {
                if (!request.url().startsWith("data:")) loaded.add(request.url());
            });
            await page.evaluateOnNewDocument(markTheWait);
            await page.goto(pageUrl(file));
            await page.waitForFunction(() => window.pizzaWaitedAt, { timeout: 10000 });
            times.push(await page.evaluate(() => window.pizzaWaitedAt));
            await page.close();
        }
        times.sort((a, b) => a - b);
        const ms = (t) => `${Math.round(t)} ms`;
        const kB = (n) => `${(n / 1000).toFixed(1)} kB`;
        console.log(`${file}: ${kB(bytes.length)}, ${kB(gzipSync(bytes, { level: 9 }).length)} ` +
            `gzipped, in ${loaded.size} file${loaded.size === 1 ? "" : "s"}; the prompt after ` +
            `${ms(times[0])} / ${ms(times[Math.floor(runs / 2)])} / ${ms(times[runs - 1])} ` +
            `(min / median / max of ${runs} runs)`);
    }
} finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
}
