#!/usr/bin/python3
"""Lighthouse's four scores for the built page, as a figure, not a test:
Lighthouse's mobile run (its default: a phone's screen, simulated slow
network and CPU) in Debian's Chromium, headless, against the page served
from a loopback address.

Lighthouse is pinned in bench/web_window/lighthouse/package-lock.json and
installed there with npm ci at the first run (not by
scripts/install-dependencies: no test needs it).

    lighthouse_scores.py [--runs N] [--page FILE]... [--site FOLDER]...
                         [--label TEXT] [--note TEXT] [--docs] [--reports FOLDER]

Without --page or --site, scores build/web's page, and the hosting folder
beside it (build/web/site, or dist/site from scripts/build-web) where there
is one. Prints, for each, the median of N runs (3 unless told) of each
category, and the accessibility, best-practices and SEO audits that failed in
any run. With --docs, puts a row for each into the table between the
markers in docs/web-page.md, dated today, with --label (what was measured)
and the machine: Chromium's version, the CPU, its load and --note. With
--reports, saves each run's whole report there as JSON.
"""

import argparse
import datetime
import functools
import http.server
import json
import os
import pathlib
import platform
import re
import shutil
import statistics
import subprocess
import sys
import threading

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
LIGHTHOUSE = HERE / "lighthouse"
CHROMIUM = "/usr/bin/chromium"
DOCS = ROOT / "docs" / "web-page.md"
BEGIN = "<!-- lighthouse-scores:begin -->"
END = "<!-- lighthouse-scores:end -->"
CATEGORIES = ("performance", "accessibility", "best-practices", "seo")
HEADER = ("| Measured | What | Served | Performance | Accessibility | Best practices | SEO "
          "| Machine |\n| --- | --- | --- | ---: | ---: | ---: | ---: | --- |")


def install_lighthouse():
    """npm ci in the folder, again only when its lock file changed."""
    lock = LIGHTHOUSE / "package-lock.json"
    installed = LIGHTHOUSE / "node_modules" / ".installed-lock"
    if installed.is_file() and installed.read_bytes() == lock.read_bytes():
        return
    subprocess.run(["npm", "ci", "--no-audit", "--no-fund"], cwd=LIGHTHOUSE, check=True,
                   stdout=sys.stderr)
    shutil.copyfile(lock, installed)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}

    def log_message(self, *arguments):
        pass


def serve(folder):
    """A loopback server of the folder on a free port; returns it, running."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(folder)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def lighthouse(url):
    """One mobile run's report, as Lighthouse's JSON."""
    flags = ["--headless=new", "--disable-gpu", "--disable-dev-shm-usage",
             # Chromium's sandbox cannot start as root.
             *(["--no-sandbox"] if os.geteuid() == 0 else [])]
    found = subprocess.run(
        ["node", str(LIGHTHOUSE / "node_modules" / "lighthouse" / "cli" / "index.js"), url,
         "--output=json", "--output-path=stdout", "--quiet",
         f"--only-categories={','.join(CATEGORIES)}", f"--chrome-flags={' '.join(flags)}"],
        env={**os.environ, "CHROME_PATH": CHROMIUM}, capture_output=True, text=True, check=False)
    if found.returncode != 0:
        raise RuntimeError(f"lighthouse failed on {url}:\n{found.stderr[-4000:]}")
    return json.loads(found.stdout)


def failed_audits(report, category):
    """The audits of a category that did not pass, by id."""
    audits = report["audits"]
    return [reference["id"] for reference in report["categories"][category]["auditRefs"]
            if audits[reference["id"]]["scoreDisplayMode"] in ("binary", "numeric", "metricSavings")
            and audits[reference["id"]]["score"] is not None
            and audits[reference["id"]]["score"] < 1
            and reference.get("weight", 0) > 0]


def score(target, runs, keep=None):
    """target: (name, folder, path in it). The median of each category's
    score over the runs, and the failing audits of any run; keep: a folder
    for the reports."""
    name, folder, path = target
    server = serve(folder)
    try:
        url = f"http://127.0.0.1:{server.server_address[1]}/{path}"
        reports = [lighthouse(url) for _ in range(runs)]
    finally:
        server.shutdown()
        server.server_close()
    if keep:
        keep.mkdir(parents=True, exist_ok=True)
        for run, report in enumerate(reports, 1):
            (keep / f"{name.replace(' ', '-')}-{run}.json").write_text(json.dumps(report))
    scores = {category: round(100 * statistics.median(
        report["categories"][category]["score"] for report in reports))
        for category in CATEGORIES}
    failing = {category: sorted({audit for report in reports
                                 for audit in failed_audits(report, category)})
               for category in ("accessibility", "best-practices", "seo")}
    return scores, failing, reports[0]["lighthouseVersion"], reports[0]["environment"]


def default_targets():
    version = (ROOT / "build" / "web" / "version.txt").read_text().strip()
    page = ROOT / "build" / "web" / f"recipe-abacus-{version}.html"
    targets = [("the page", page.parent, page.name)]
    for site in (ROOT / "build" / "web" / "site", ROOT / "dist" / "site"):
        if (site / "index.html").is_file():
            targets.append(("the site", site, ""))
            break
    return targets


def machine(version, environment, load, note):
    cpu = next((line.split(":", 1)[1].strip() for line in
                pathlib.Path("/proc/cpuinfo").read_text().splitlines()
                if line.startswith("model name")), platform.machine())
    chromium = subprocess.run([CHROMIUM, "--version"], capture_output=True, text=True,
                              check=False).stdout.strip()
    parts = [f"Lighthouse {version}", chromium, f"{cpu}, {os.cpu_count()} cores",
             f"load average {load:.1f} at the start",
             f"Lighthouse's CPU index {round(environment['benchmarkIndex'])}"]
    return "; ".join(parts + ([note] if note else []))


def update_docs(rows):
    """Puts the rows into the table between the markers, replacing a row of
    the same date, label and place served."""
    text = DOCS.read_text(encoding="utf-8")
    begin, end = text.index(BEGIN) + len(BEGIN), text.index(END)
    kept = [line for line in text[begin:end].strip().splitlines()[2:] if line.startswith("|")]
    key = lambda row: [cell.strip() for cell in row.strip("|").split("|")][:3]  # noqa: E731
    new_keys = [key(row) for row in rows]
    kept = [row for row in kept if key(row) not in new_keys]
    table = "\n".join([HEADER, *kept, *rows])
    DOCS.write_text(text[:begin] + "\n" + table + "\n" + text[end:], encoding="utf-8")


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    arguments.add_argument("--runs", type=int, default=3)
    arguments.add_argument("--page", action="append", default=[], type=pathlib.Path)
    arguments.add_argument("--site", action="append", default=[], type=pathlib.Path)
    arguments.add_argument("--label", default="this version")
    arguments.add_argument("--note", default="")
    arguments.add_argument("--docs", action="store_true")
    arguments.add_argument("--reports", type=pathlib.Path)
    options = arguments.parse_args()
    install_lighthouse()
    targets = ([("the page", page.resolve().parent, page.name) for page in options.page]
               + [("the site", site.resolve(), "") for site in options.site]
               or default_targets())
    rows = []
    for target in targets:
        load = os.getloadavg()[0]
        scores, failing, version, environment = score(target, options.runs, options.reports)
        print(f"{target[0]} ({target[1] / target[2]}), Lighthouse {version} mobile, "
              f"median of {options.runs}:")
        for category in CATEGORIES:
            print(f"  {category}: {scores[category]}")
        for category, audits in failing.items():
            print(f"  {category} failing: {', '.join(audits) or 'none'}")
        rows.append(f"| {datetime.date.today().isoformat()} | {options.label} | {target[0]} | "
                    + " | ".join(str(scores[category]) for category in CATEGORIES)
                    + f" | {machine(version, environment, load, options.note)} |")
    if options.docs:
        update_docs(rows)
        print(f"wrote {len(rows)} rows into {DOCS.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
