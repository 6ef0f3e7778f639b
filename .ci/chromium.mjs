// Chromium as the documents' render and the pages' checks start it, with no dependency of its
// own, so that both folders of npm tools can import it: the browser is Debian's chromium on the
// PATH, or the one CHROME_PATH names (npm downloads none). Its flags keep it headless and from
// connecting anywhere of its own accord: on a closed network it would wait for its connections,
// many at a time. As root, it runs only without its sandbox.
import { execFileSync } from "node:child_process";

export function chromiumPath() {
    if (process.env.CHROME_PATH) return process.env.CHROME_PATH;
    try {
        return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
    } catch {
        console.error("error: no chromium on the PATH (apt-get install chromium), nor CHROME_PATH");
        process.exit(1);
    }
}

export const chromiumFlags = [
    "--headless",
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
];
