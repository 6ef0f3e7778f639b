// Renders the pictures of the documents into build/docs/ of the project:
// - every mermaid block of README.md and docs/*.md, at its own size, to
//   diagrams/<document>-<line>.svg and .png (<line> that of the block's opening fence);
// - the slides, docs/slides.md, their diagrams as those pictures, to slides.html (the deck to
//   project, with its presenter notes), slides.pdf and slides/slide.001.png and on, one image a
//   slide;
// - the print forms, docs/quiz.md and docs/exercises.md, to A4 PDFs beside them, quiz.pdf and
//   exercises.pdf, with room to write where the document has a ruled line.
// Every text is drawn in the DejaVu fonts of npm packages, so that the pictures, and the verdict,
// are the same on every machine, whatever fonts it has. It fails, naming the document and the
// line (and on the slides the slide), on a block that mermaid refuses, that is empty, left open
// or draws nothing; on a diagram larger than a 1024 x 768 projector shows at its own size; on a
// slide whose content runs out of its text area, or whose code Marp shrinks to fit; and on a
// word of the PDF under 18 pt on its page, the page number aside (with pdftotext, from Debian's
// poppler-utils; without it, it says that the size is not checked).
//
// One browser, Debian's chromium (or the one CHROME_PATH names), draws every diagram; Marp starts
// one more for each form of the slides. From the project's folder:
//   npm --prefix .ci/diagrams ci && npm --prefix .ci/diagrams run render
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { marpCli } from "@marp-team/marp-cli";
import MarkdownIt from "markdown-it";
import puppeteer from "puppeteer";

import { chromiumFlags, chromiumPath } from "../chromium.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const out = path.join(root, "build", "docs");
const slides = "docs/slides.md";
const projector = { width: 1024, height: 768 };

// Every diagram at its own size, not widened or shrunk to the page: its picture's size is then
// the size it needs, which is what must fit the projector.
const ownSize = { useMaxWidth: false };
const types = ["flowchart", "sequence", "class", "state", "er", "gantt", "block", "xyChart", "pie"];

// A font of the @fontsource package in the folder, under a family name of its own (so that no
// installed font stands in for it), with the CSS of its faces: each file given whole, as data, so
// that an SVG shown as a picture, which loads nothing from outside, carries its fonts.
function packagedFont(folder, family) {
    const files = path.join(here, "node_modules", "@fontsource", folder, "files");
    const faces = fs
        .readdirSync(files)
        .filter((file) => file.endsWith(".woff2"))
        .map((file) => {
            const [, weight, style] = /-(\d+)-(\w+)\.woff2$/.exec(file);
            const data = fs.readFileSync(path.join(files, file)).toString("base64");
            return `@font-face { font-family: "${family}"; font-weight: ${weight}; ` +
                `font-style: ${style}; src: url(data:font/woff2;base64,${data}) format("woff2"); }`;
        });
    return { family, faces: faces.join("\n") };
}
const sans = packagedFont("dejavu-sans", "Packaged DejaVu Sans");
const mono = packagedFont("dejavu-mono", "Packaged DejaVu Mono");

const mermaidConfig = {
    startOnLoad: false,
    handDrawnSeed: 1, // the same strokes at each run, so that pictures can be compared
    fontFamily: `"${sans.family}"`,
    ...Object.fromEntries(types.map((type) => [type, ownSize])),
};
const mermaidScript = path.join(here, "node_modules", "mermaid", "dist", "mermaid.min.js");

// What the run says, each at its document and line, told in their order at the end.
const said = [];
const say = (document, line, text) => said.push({ document, line, text });
const fault = (document, line, where, message) =>
    say(document, line, { error: `${where}: error: ${message}` });

const linesOf = (document) => fs.readFileSync(path.join(root, document), "utf8").split(/\r?\n/);

// The mermaid blocks of a document, each with the line of its opening fence. A fence is three or
// more backticks or tildes; its indentation (a block in an item of a list) is taken off the block.
// A block of another language is skipped whole, so that a mermaid block shown inside it, as an
// example, is not taken for a diagram.
function mermaidBlocks(document) {
    const blocks = [];
    let open = null;
    linesOf(document).forEach((line, index) => {
        if (!open) {
            const fence = /^([ \t]*)(`{3,}|~{3,})(.*)$/.exec(line);
            if (fence) {
                const [, indent, marks, info] = fence;
                const closing = new RegExp(`^[ \\t]*\\${marks[0]}{${marks.length},}[ \\t]*$`);
                const mermaid = /^[ \t]*mermaid([ \t{]|$)/.test(info);
                open = { line: index + 1, indent, closing, mermaid, body: [] };
            }
        } else if (open.closing.test(line)) {
            const source = open.body.join("\n");
            if (open.mermaid) blocks.push({ document, line: open.line, source });
            open = null;
        } else if (open.mermaid) {
            open.body.push(line.startsWith(open.indent) ? line.slice(open.indent.length) : line);
        }
    });
    if (open) {
        const where = `${document}:${open.line}`;
        fault(document, open.line, where, "the block that starts here is never closed");
    }
    return blocks;
}

// The slides of the deck, each with the line it starts on and its title, as Marp splits them:
// at a line `---` outside a fenced block, after the front matter.
function slidesOf(document) {
    const lines = linesOf(document);
    const found = [];
    let fence = null;
    let start = lines[0] === "---" ? lines.indexOf("---", 1) + 1 : 0;
    for (let index = start; index <= lines.length; index++) {
        const line = lines[index] ?? "---";
        const marks = /^[ \t]*(`{3,}|~{3,})/.exec(line)?.[1];
        if (fence && marks?.startsWith(fence)) fence = null;
        else if (!fence && marks) fence = marks;
        else if (!fence && line === "---") {
            const title = lines.slice(start, index).find((text) => /^#+ /.test(text));
            found.push({ line: start + 1, title: title?.replace(/^#+ /, "") ?? "" });
            start = index + 1;
        }
    }
    return found;
}

function where(block) {
    if (block.document !== slides) return `${block.document}:${block.line}`;
    const slide = slidesOf(slides).findLastIndex((each) => each.line <= block.line) + 1;
    return `${block.document}:${block.line} (slide ${slide})`;
}

// Mermaid's error, without puppeteer's wrapping and the stack, the line it names told as a line of
// the document too: mermaid counts from the first line after the fence, or after the front matter
// (the block's own settings, between lines "---") where the block has one.
function refusal(error, block) {
    const lines = block.source.split("\n");
    const settings = lines[0] === "---" ? lines.indexOf("---", 1) + 1 : 0;
    const documentLine = (text, n) =>
        `${text} (line ${block.line + settings + Number(n)} of the document)`;
    return String(error.message)
        .replace(/^(Error: )?Evaluation failed: (Error: )?/, "")
        .split("\n")
        .filter((line) => line.trim() && !/^\s*at /.test(line))
        .slice(0, 4)
        .map((line) => line.replace(/on line (\d+)/, documentLine))
        .join("\n    ");
}

// Draws a mermaid source in the page, once its fonts are loaded (mermaid sizes each box by its
// text as drawn), and gives its SVG, which carries the fonts. Runs in the page.
async function drawInPage(source, config, fontFaces) {
    await Promise.all([...document.fonts].map((face) => face.load()));
    mermaid.initialize(config);
    document.body.innerHTML = (await mermaid.render("diagram", source)).svg;
    const svg = document.querySelector("svg");
    svg.style.backgroundColor = "white";
    const style = document.createElementNS("http://www.w3.org/2000/svg", "style");
    style.textContent = fontFaces;
    svg.prepend(style);
    return new XMLSerializer().serializeToString(svg);
}

// The diagram of a mermaid source as SVG, and as PNG at its own size. A source found in several
// documents (a diagram that the slides show too) is drawn once.
const drawn = new Map();
function draw(browser, source) {
    if (!drawn.has(source)) {
        drawn.set(source, (async () => {
            const page = await browser.newPage();
            try {
                await page.setViewport({ width: 4096, height: 4096 });
                await page.setContent(`<style>${sans.faces}</style><body style="margin: 0">`);
                await page.addScriptTag({ path: mermaidScript });
                const svg = await page.evaluate(drawInPage, source, mermaidConfig, sans.faces);
                const png = Buffer.from(await (await page.$("svg")).screenshot());
                return { svg: Buffer.from(svg), png };
            } finally {
                await page.close();
            }
        })());
    }
    return drawn.get(source);
}

// Width and height of a PNG, from its header.
const pngSize = (png) => ({ width: png.readUInt32BE(16), height: png.readUInt32BE(20) });

// Renders one block to its SVG and PNG, checks them, and says what it drew.
async function renderBlock(browser, block) {
    const blockFault = (message) => fault(block.document, block.line, where(block), message);
    if (!block.source.trim()) return blockFault("the mermaid block is empty");
    let svg, png;
    try {
        ({ svg, png } = await draw(browser, block.source));
    } catch (error) {
        return blockFault(`mermaid does not render the block:\n    ${refusal(error, block)}`);
    }
    // Written even when it fails below, to be looked at.
    const name = path.join(out, "diagrams", `${block.document.replaceAll("/", "_")}-${block.line}`);
    fs.writeFileSync(`${name}.svg`, svg);
    fs.writeFileSync(`${name}.png`, png);
    const { width, height } = pngSize(png);
    // What mermaid draws around a diagram is 16 x 16 px.
    if (width <= 16 || height <= 16) {
        return blockFault(`the block draws nothing (${width} x ${height} px): a keyword misspelt?`);
    }
    if (width > projector.width || height > projector.height) {
        return blockFault(
            `the diagram is ${width} x ${height} px, more than a ${projector.width} x ` +
                `${projector.height} projector shows at its own size: make it smaller (fewer or ` +
                `shorter labels, another direction, or two diagrams)`,
        );
    }
    block.svg = `${name}.svg`;
    const files = `${path.relative(root, name)}.svg and .png`;
    say(block.document, block.line, `${where(block)}: ${width} x ${height} px, ${files}`);
}

// A marker of the documents' checks, a comment on a line of its own: the file of an excerpt, a
// block that is not one, a command that a gate runs. Marp takes every comment that is not one of
// its directives for a presenter note; the notes hold only what the teacher says.
const checkMarker = /^ *<!-- (excerpt:|not an excerpt: |command: ).*-->[ \t]*$/;

// The deck as Marp takes it: each mermaid block replaced by its picture, inside the HTML (as an
// <img> element: Markdown's image takes no SVG data), and without the checks' markers.
function deckWithPictures(blocks) {
    let lines = linesOf(slides);
    for (const block of [...blocks].reverse()) {
        const picture = block.svg && fs.readFileSync(block.svg).toString("base64");
        const shown = picture
            ? `<img alt="diagram" src="data:image/svg+xml;base64,${picture}">`
            : `(the diagram of line ${block.line} does not render)`;
        lines.splice(block.line - 1, block.source.split("\n").length + 2, shown);
    }
    lines = lines.filter((line) => !checkMarker.test(line));
    // The fonts, for every slide: Marp takes a <style> element of the deck as a part of its theme.
    lines.push("", "<style>", sans.faces, mono.faces);
    lines.push(`section { font-family: "${sans.family}"; }`);
    lines.push(`section code, section pre { font-family: "${mono.family}"; }`, "</style>");
    const deck = path.join(out, "slides.md");
    fs.writeFileSync(deck, lines.join("\n"));
    return deck;
}

// What is wrong with each slide of the HTML deck, as [slide number, fault]: content that runs out
// of the slide's text area, into its margins (where the page number stands) or off the slide; or
// code too wide for the slide, which Marp shrinks to fit, its text with it. Runs in the page.
function slideFaults(sections) {
    return sections.flatMap((section, index) => {
        const found = [];
        const edge = section.getBoundingClientRect();
        const scale = edge.width / section.offsetWidth; // the page shows the slide scaled
        // Marp draws its code scaled down inside the block: shown narrower than laid out (in whole
        // pixels).
        for (const code of section.querySelectorAll("marp-pre > code")) {
            const shown = code.getBoundingClientRect().width / scale;
            const shrunk = Math.floor((100 * shown) / code.offsetWidth);
            if (code.offsetWidth - shown > 1) {
                found.push([index + 1, `its code is shrunk to ${shrunk} %: shorten its lines`]);
            }
        }
        const margin = getComputedStyle(section);
        const area = {
            top: edge.top + parseFloat(margin.paddingTop) * scale,
            bottom: edge.bottom - parseFloat(margin.paddingBottom) * scale,
            left: edge.left + parseFloat(margin.paddingLeft) * scale,
            right: edge.right - parseFloat(margin.paddingRight) * scale,
        };
        const past = { top: 0, bottom: 0, left: 0, right: 0 };
        for (const element of section.querySelectorAll("*")) {
            if (element.closest("marp-pre")) continue;
            const box = element.getBoundingClientRect();
            past.top = Math.max(past.top, (area.top - box.top) / scale);
            past.bottom = Math.max(past.bottom, (box.bottom - area.bottom) / scale);
            past.left = Math.max(past.left, (area.left - box.left) / scale);
            past.right = Math.max(past.right, (box.right - area.right) / scale);
        }
        for (const [side, px] of Object.entries(past)) {
            if (px < 1) continue;
            found.push([
                index + 1,
                `its content runs ${Math.ceil(px)} px past the ${side} of its text area, into ` +
                    `the margin or off the slide: shorten it, or split the slide`,
            ]);
        }
        return found;
    });
}

// The words of each page of a PDF, each with its size in pt and its top; null without pdftotext.
// pdftotext gives a word a box as tall as its font's ascent and descent: (1901 + 483) / 2048 of
// the size in both DejaVu fonts, which every slide is drawn in.
function pdfPages(pdf) {
    let boxes;
    try {
        boxes = execFileSync("pdftotext", ["-bbox", pdf, "-"], { encoding: "utf8" });
    } catch (error) {
        if (error.code === "ENOENT") return null;
        throw error;
    }
    const entities = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
    const unescape = (text) => text.replace(/&(\w+);/g, (entity, name) => entities[name] ?? entity);
    const word = /yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">(.*)<\/word>/g;
    return boxes.split("<page ").slice(1).map((page) => ({
        size: /width="([\d.]+)" height="([\d.]+)"/.exec(page).slice(1).map(Number),
        words: [...page.matchAll(word)].map(([, top, bottom, text]) => ({
            text: unescape(text),
            top: Number(top),
            pt: ((bottom - top) * 2048) / (1901 + 483),
        })),
    }));
}

// The words of the slides' PDF too small to be read when projected, as [slide number, fault]: the
// smallest few are named. The page number, at the foot of its page, is not the slide's text.
const minimumPt = 18;
function smallWords(pages) {
    return pages.flatMap(({ size: [width, height], words }, index) => {
        const pageNumber = (word) => word.text === String(index + 1) && word.top > 0.9 * height;
        const small = words
            .filter((word) => word.pt < minimumPt - 0.01 && !pageNumber(word))
            .sort((a, b) => a.pt - b.pt);
        if (!small.length) return [];
        const named = [...new Map(small.map((word) => [word.text, word])).values()].slice(0, 4);
        const more = small.length - named.length;
        const list = named.map(({ text, pt }) => `"${text}" ${pt.toFixed(1)} pt`).join(", ");
        return [[
            index + 1,
            `${small.length} of its words are under ${minimumPt} pt on the ${width} x ${height} ` +
                `pt page: ${list}${more ? `, and ${more} more` : ""}: make them larger`,
        ]];
    });
}

// Renders the deck to HTML, PDF and a PNG image a slide, and checks that every slide holds its
// content, in words large enough.
async function renderSlides(browser, blocks, chromium) {
    const deck = deckWithPictures(blocks);
    const html = path.join(out, "slides.html");
    const pdf = path.join(out, "slides.pdf");
    const formats = [
        ["--bespoke.osc=false", html], // no controls over the slides
        ["--pdf", pdf],
        ["--images=png", path.join(out, "slides", "slide.png")], // slide.001.png and on
    ];
    for (const [format, file] of formats) {
        const options = ["--html", "--browser-path", chromium, "--output", file];
        const status = await marpCli([deck, format, ...options]);
        if (status !== 0) {
            return fault(slides, 0, slides, `Marp does not render the slides (status ${status})`);
        }
    }
    fs.rmSync(deck);
    const page = await browser.newPage();
    let faults;
    try {
        await page.goto(pathToFileURL(html).href, { waitUntil: "load" });
        faults = await page.$$eval("svg[data-marpit-svg] > foreignObject > section", slideFaults);
    } finally {
        await page.close();
    }
    const pages = pdfPages(pdf);
    const starts = slidesOf(slides);
    for (const [number, message] of [...faults, ...(pages ? smallWords(pages) : [])]) {
        const { line, title } = starts[number - 1] ?? { line: 1, title: "" };
        fault(slides, line, `${slides}:${line} (slide ${number}, "${title}")`, message);
    }
    const files = `${path.relative(root, out)}/slides.html, slides.pdf and slides/slide.*.png`;
    say(slides, Infinity, `${slides}: ${starts.length} slides, ${files}`);
    if (!pages) {
        say(slides, Infinity, `${slides}: the size of its words is not checked: no pdftotext ` +
            `(apt-get install poppler-utils)`);
    }
}

// The print forms, each an A4 PDF beside the deck, in the same fonts. A ruled line of the
// document (---) is room to write: four lines a centimetre apart, kept on the page of the question
// that it follows.
const forms = ["docs/quiz.md", "docs/exercises.md"];
const room = `<div class="room">${'<div class="line"></div>'.repeat(4)}</div>`;
const formStyle = `
    @page { size: A4; margin: 15mm 20mm; }
    body { font: 11pt/1.4 "${sans.family}"; margin: 0; }
    code, pre { font-family: "${mono.family}"; font-size: 9.5pt; }
    pre { white-space: pre-wrap; background: #f2f2f2; padding: 2mm 3mm; break-inside: avoid; }
    a { color: inherit; text-decoration: none; }
    h1 { font-size: 18pt; margin: 0 0 4mm; }
    h2 { font-size: 14pt; margin: 7mm 0 2mm; break-after: avoid; }
    ol { margin: 2mm 0; }
    .room { margin-bottom: 3mm; break-before: avoid; break-inside: avoid; }
    .line { height: 10mm; border-bottom: 0.3mm solid #777; }`;

// Prints a form to its PDF, once its fonts are loaded, and says what it wrote.
async function renderForm(browser, form) {
    const markdown = fs.readFileSync(path.join(root, form), "utf8");
    const pdf = path.join(out, `${path.basename(form, ".md")}.pdf`);
    const page = await browser.newPage();
    try {
        const body = new MarkdownIt({ html: true }).render(markdown).replaceAll("<hr>", room);
        const faces = `${sans.faces}\n${mono.faces}`;
        await page.setContent(`<meta charset="utf-8"><style>${faces}${formStyle}</style>${body}`);
        await page.evaluate(() => Promise.all([...document.fonts].map((face) => face.load())));
        await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
    } finally {
        await page.close();
    }
    const pages = pdfPages(pdf)?.length;
    const count = pages ? `${pages} A4 ${pages === 1 ? "page" : "pages"}` : "A4";
    say(form, Infinity, `${form}: ${count}, ${path.relative(root, pdf)}`);
}

const chromium = chromiumPath();
const documents = [
    "README.md",
    ...fs
        .readdirSync(path.join(root, "docs"))
        .filter((name) => name.endsWith(".md"))
        .sort()
        .map((name) => `docs/${name}`),
];
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(path.join(out, "diagrams"), { recursive: true });
// Marp leaves the profile of its browser in the temporary folder: it goes in one of this run's.
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "pizza-render-"));
process.env.TMPDIR = scratch;

const blocks = documents.flatMap(mermaidBlocks);
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: chromiumFlags });
try {
    await Promise.all(blocks.map((block) => renderBlock(browser, block)));
    if (fs.existsSync(path.join(root, slides))) {
        await renderSlides(browser, blocks.filter((block) => block.document === slides), chromium);
    }
    await Promise.all(forms.map((form) => renderForm(browser, form)));
} finally {
    await browser.close();
    fs.rmSync(scratch, { recursive: true, force: true });
}

if (blocks.length === 0) {
    fault("README.md", 0, "README.md", "no mermaid block in README.md or docs/*.md");
}
const place = ({ document, line }) => [documents.indexOf(document), line];
said.sort((a, b) => place(a)[0] - place(b)[0] || place(a)[1] - place(b)[1]);
const faults = said.filter(({ text }) => text.error).map(({ text }) => text.error);
for (const { text } of said) if (!text.error) console.log(text);
for (const message of faults) console.error(message);
if (faults.length) {
    console.error(`render: ${faults.length} ${faults.length === 1 ? "error" : "errors"}`);
    process.exit(1);
}
console.log(
    `render: ${blocks.length} diagrams, each within ${projector.width} x ${projector.height} px, ` +
        `the slides and the print forms, in ${path.relative(root, out)}/`,
);
