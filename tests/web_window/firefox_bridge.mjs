// Firefox for the page's browser tests (page_driver.py), driven over
// WebDriver BiDi by puppeteer-core: one request a line on standard input, a
// JSON object {"op": ..., ...}; one answer a line on standard output,
// {"value": ...} or {"error": "..."}.
//
//     node firefox_bridge.mjs <firefox> <width> <height> [more-contrast]
//
// more-contrast: Firefox asks pages for more contrast (prefers-contrast:
// more), as under an accessibility theme; puppeteer's media emulation knows
// no prefers-contrast, and over BiDi emulates no media feature at all.
//
// Keys and the mouse go in as BiDi input actions, which Firefox turns into
// trusted events with its own default actions, as from a real keyboard.
import readline from "node:readline";

import puppeteer from "puppeteer-core";

const [executablePath, width, height, contrast] = process.argv.slice(2);
const browser = await puppeteer.launch({
  browser: "firefox",
  executablePath,
  // On the X display (scripts/with-xvfb), so that the page meets the X
  // clipboard that xclip sets from outside.
  headless: false,
  // The browser's own window scripts, for its text input processor: the
  // input method's way in (compose, below).
  args: ["--remote-allow-system-access"],
  defaultViewport: { width: Number(width), height: Number(height) },
  extraPrefsFirefox: {
    // Reading the clipboard for the price list asks the player first; this
    // is the player's "Paste".
    "dom.events.testing.asyncClipboard": true,
    "dom.events.asyncClipboard.readText": true,
    "browser.shell.checkDefaultBrowser": false,
    "datareporting.policy.dataSubmissionEnabled": false,
    ...(contrast === "more-contrast" ? { "ui.useAccessibilityTheme": 1 } : {}),
  },
});
// A tab of its own: in the tab that Firefox starts with, the document never
// has the focus (document.hasFocus() stays false), and a field that loses
// the focus would seem to lose it to another window.
const [first] = await browser.pages();
const page = await browser.newPage();
if (first) await first.close();

// What the page logged and asked for since the last "log" request.
let console_lines = [];
let requests = [];
page.on("console", (message) => {
  if (message.type() === "error" || message.type() === "warn") {
    console_lines.push(`${message.type()}: ${message.text()}`);
  }
});
page.on("pageerror", (error) => console_lines.push(`error: ${error.message ?? error}`));
page.on("request", (request) => requests.push(request.url()));

const operations = {
  async goto({ url }) {
    await page.goto(url, { waitUntil: "load" });
  },
  // body: a function body that reads arguments[i] and may return a promise.
  async script({ body, args }) {
    return page.evaluate(`(async function () { ${body} }).apply(null, ${JSON.stringify(args)})`);
  },
  async preload({ source }) {
    await page.evaluateOnNewDocument(source);
  },
  // keys: [["down" | "up", key name as puppeteer spells it], ...]
  async keys({ keys }) {
    for (const [direction, key] of keys) {
      await (direction === "down" ? page.keyboard.down(key) : page.keyboard.up(key));
    }
  },
  async mouse({ x, y, button }) {
    await page.mouse.move(x, y);
    if (button) await page.mouse.click(x, y, { button });
  },
  // The viewport's size in CSS pixels, smaller than the window can be.
  async viewport({ width, height }) {
    await page.setViewport({ width, height });
  },
  // An input method's composition in the focused field, through Firefox's
  // text input processor in the browser's window: the path a system input
  // method's events take, so that Firefox itself sends the composition and
  // input events. shown: the texts the composition shows in turn; result:
  // the text committed, or null to cancel.
  async compose({ shown, result }) {
    const tree = await browser.connection.send("browsingContext.getTree", { "moz:scope": "chrome" });
    const steps = JSON.stringify({ shown, result });
    const answer = await browser.connection.send("script.evaluate", {
      target: { context: tree.result.contexts[0].context },
      awaitPromise: false,
      expression: `(() => {
        const { shown, result } = ${steps};
        const processor = Cc["@mozilla.org/text-input-processor;1"]
          .createInstance(Ci.nsITextInputProcessor);
        if (!processor.beginInputTransactionForTests(window)) return "busy";
        for (const text of shown) {
          processor.setPendingCompositionString(text);
          if (text.length) {
            processor.appendClauseToPendingComposition(text.length, processor.ATTR_RAW_CLAUSE);
          }
          processor.flushPendingComposition();
        }
        if (result === null) processor.cancelComposition();
        else processor.commitCompositionWith(result);
        return "done";
      })()`,
    });
    if (answer.result.type !== "success" || answer.result.result.value !== "done") {
      throw new Error(`the composition did not go in: ${JSON.stringify(answer.result)}`);
    }
  },
  async title() {
    return page.title();
  },
  async pages() {
    return (await browser.pages()).length;
  },
  async log() {
    const answer = { console: console_lines, requests };
    console_lines = [];
    requests = [];
    return answer;
  },
};

const lines = readline.createInterface({ input: process.stdin });
for await (const line of lines) {
  const request = JSON.parse(line);
  let answer;
  try {
    const value = await operations[request.op](request);
    answer = { value: value ?? null };
  } catch (error) {
    answer = { error: String(error?.message ?? error) };
  }
  process.stdout.write(JSON.stringify(answer) + "\n");
}
await browser.close();
