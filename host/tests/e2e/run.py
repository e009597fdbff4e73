#!/usr/bin/env python3
"""End-to-end test and start-up bench of the desktop host under a virtual display.

  run.py test  <host> <data-dir>   two runs: new game and one action, then continue
  run.py bench <host> <data-dir>   time to the title screen, memory of the process tree

Run it inside `xvfb-run -a -s "-screen 0 1920x1080x24"`. <host> is velmora_e2e (the host with
the page-script hook of VELMORA_TEST_SCRIPT); <data-dir> is a scratch directory used as
XDG_DATA_HOME. Screenshots are written to <data-dir>/title-<phase>.png.
"""
import json
import os
import shutil
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
APP_ID = os.environ.get("VELMORA_APP_ID", "com.velmora.game")


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def descendants(pid):
    """The process and every process below it (WebKit's web and network processes)."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    parent = int(f.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(parent, []).append(int(entry))
            except (OSError, IndexError, ValueError):
                pass
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        found.append(p)
        todo.extend(children.get(p, []))
    return found


def memory_kib(pid, field):
    try:
        with open(f"/proc/{pid}/smaps_rollup") as f:
            for line in f:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


ALLOWED_URL = "https://velmora.game/support/index.html?from=e2e"


def fake_browser(data):
    """The system's default https handler for the run: it notes each URL it is asked to open."""
    script = os.path.join(data, "open-url.sh")
    with open(script, "w") as f:
        f.write(f'#!/bin/sh\necho "$1" >> "{data}/opened.txt"\n')
    os.chmod(script, 0o755)
    os.makedirs(os.path.join(data, "applications"), exist_ok=True)
    with open(os.path.join(data, "applications", "velmora-e2e-browser.desktop"), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=e2e browser\n"
                f"Exec={script} %u\nMimeType=x-scheme-handler/https;x-scheme-handler/http;\n")
    config = os.path.join(data, "config")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "mimeapps.list"), "w") as f:
        f.write("[Default Applications]\nx-scheme-handler/https=velmora-e2e-browser.desktop\n"
                "x-scheme-handler/http=velmora-e2e-browser.desktop\n")
    return config


def opened_urls(data):
    try:
        with open(os.path.join(data, "opened.txt")) as f:
            return f.read().split()
    except OSError:
        return []


def run_host(host, data, phase, on_title=None):
    with open(os.path.join(HERE, "driver.js")) as f:
        script = f.read().replace("__PHASE__", phase).replace("__ALLOWED_URL__", ALLOWED_URL)
    script_path = os.path.join(data, f"driver-{phase}.js")
    with open(script_path, "w") as f:
        f.write(script)
    env = dict(os.environ, XDG_DATA_HOME=data, XDG_CONFIG_HOME=fake_browser(data), VELMORA_TEST_SCRIPT=script_path)
    started = time.monotonic()
    proc = subprocess.Popen([host], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    reports, extra = [], {}
    # A host that never ends is stopped, and the run then fails on what it did not report.
    watchdog = threading.Timer(120, proc.kill)
    watchdog.start()
    for line in proc.stdout:
        if not line.startswith("velmora-test: "):
            continue
        report = json.loads(line[len("velmora-test: "):])
        reports.append(report)
        if report["kind"] == "title":
            extra["title_seconds"] = time.monotonic() - started
            if on_title:
                extra.update(on_title(proc.pid, phase) or {})
        if report["kind"] == "error":
            print(f"{phase}: page reported {report['message']}")
    status = proc.wait()
    watchdog.cancel()
    return status, {r["kind"]: r for r in reports}, extra


def screenshot(data):
    def take(pid, phase):
        path = os.path.join(data, f"title-{phase}.png")
        time.sleep(0.7)  # the web process presents its frame a little after the page has drawn it
        subprocess.run(["import", "-window", "root", path], check=True)
        # A drawn title screen is not one flat colour.
        spread = subprocess.run(["convert", path, "-format", "%[fx:standard_deviation]", "info:"],
                                capture_output=True, text=True, check=True).stdout
        return {"screenshot": path, "spread": float(spread)}
    return take


def store_file(data):
    return os.path.join(data, APP_ID, "game.json")


def read_store(data):
    with open(store_file(data), encoding="utf-8") as f:
        return json.load(f)


def window_manager():
    """Openbox, when installed: without a window manager a window cannot be maximized."""
    if not shutil.which("openbox"):
        return None
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    return wm


def test(host, data):
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    have_shot = shutil.which("import") and shutil.which("convert")
    wm = window_manager()
    try:
        test_runs(host, data, have_shot, wm is not None)
    finally:
        if wm:
            wm.terminate()
            wm.wait()


def test_runs(host, data, have_shot, managed):

    status, reports, extra = run_host(host, data, "first", screenshot(data) if have_shot else None)
    if "title" not in reports:
        fail(f"first run: no title screen (status {status}, reports {list(reports)})")
    if reports["title"]["maximized"] is not True:
        fail("the window did not open maximized")
    if "Continue" in reports["title"]["buttons"]:
        fail("a first start offered Continue")
    size = reports["title"]["size"]
    if managed and size["width"] < 1900:
        fail(f"a maximized window on a 1920 px screen is {size['width']} px wide")
    if managed and reports.get("restored", {}).get("size") != {"width": 1600, "height": 900}:
        fail(f"the restored window is not 1600 x 900: {reports.get('restored')}")
    if have_shot and extra["spread"] < 0.01:
        fail(f"the screenshot {extra['screenshot']} shows nothing drawn")
    if "played" not in reports:
        fail(f"first run: the game did not start ({reports.get('error')})")
    refused = reports["refused"]
    if refused["ok"] or "not allowed" not in refused["error"]:
        fail(f"plugin:window|set_title was not refused: {refused}")
    if not reports.get("links", {}).get("stayed"):
        fail(f"a link click navigated the game page away: {reports.get('links')}")
    time.sleep(0.5)  # the handler runs on its own
    if opened_urls(data) != [ALLOWED_URL]:
        fail(f"the system handler opened {opened_urls(data)}, expected only {ALLOWED_URL}")
    if status != 0:
        fail(f"plugin:app|exit ended the host with status {status}")
    saved = read_store(data)
    if "quorril.save" not in saved or not isinstance(saved["quorril.save"], str):
        fail(f"game.json holds no save: {saved}")
    if json.loads(saved["quorril.save"])["state"] != reports["played"]["state"]:
        fail("the saved state differs from the state played")

    status, reports, extra = run_host(host, data, "second", screenshot(data) if have_shot else None)
    if "Continue" not in reports.get("title", {}).get("buttons", []):
        fail(f"the second start offered no Continue: {reports.get('title')}")
    if reports.get("continued", {}).get("state") != json.loads(saved["quorril.save"])["state"]:
        fail("Continue did not restore the saved state")
    if status != 0:
        fail(f"second run ended with status {status}")
    print("ok: title screen, new game saved, continue restored, refused command and link rejected, "
          "allowed link opened outside, exit 0")


def bench(host, data, runs=3):
    def measure(pid, phase):
        time.sleep(1.0)  # let the page settle after its first paint
        tree = descendants(pid)
        return {"pss": sum(memory_kib(p, "Pss") for p in tree),
                "rss": sum(memory_kib(p, "Rss") for p in tree), "processes": len(tree)}
    results = []
    for _ in range(runs):
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        status, reports, extra = run_host(host, data, "bench", measure)
        if "title" not in reports:
            fail(f"bench: no title screen (status {status})")
        results.append(extra)
    best = min(r["title_seconds"] for r in results)
    last = results[-1]
    print(f"start to title screen drawn: {best * 1000:.0f} ms (fastest of {runs})")
    print(f"memory with the title screen shown, {last['processes']} processes: "
          f"PSS {last['pss'] / 1024:.1f} MiB, RSS {last['rss'] / 1024:.1f} MiB")


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in ("test", "bench"):
        print(__doc__)
        sys.exit(2)
    required = os.environ.get("VELMORA_E2E_REQUIRE")
    if required and not os.path.exists(required):
        print(f"skipped: {required} does not exist")
        sys.exit(77)
    if not os.path.exists(sys.argv[2]):
        print(f"skipped: {sys.argv[2]} does not exist")
        sys.exit(77)
    (test if sys.argv[1] == "test" else bench)(sys.argv[2], sys.argv[3])
