#!/usr/bin/env python3
"""End-to-end test and start-up bench of the desktop host under a virtual display.

  run.py test  <host> <data-dir>   two runs: new game and one action, then continue
  run.py bench <host> <data-dir>   time to the title screen, memory of the process tree
  run.py installed <host> <data-dir>   an installed velmora (no test hook) to its title screen,
                                   read off the screen, and quit through the menu's Ctrl+Q

Run it inside `xvfb-run -a -s "-screen 0 1920x1080x24"`. <host> is velmora_e2e (the host with
the page-script hook of VELMORA_TEST_SCRIPT) or velmora_e2e_page (the same over the stand-in
page); <data-dir> is a scratch directory used as XDG_DATA_HOME. Each run leaves the host's output
in <data-dir>/host-<phase>.log, its title screen in <data-dir>/title-<phase>.png and the first room
in room-first.png.
"""
import ctypes
import json
import os
import re
import shutil
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
APP_ID = os.environ.get("VELMORA_APP_ID", "com.velmora.game")
ALLOWED_URL = "https://velmora.game/support/index.html?from=e2e"
# A host that never ends is stopped after this long, and the run fails on what it did not report.
RUN_LIMIT = 120
REST_SECONDS = 15
# "[source:line:column: ]CONSOLE [JS |SECURITY |NETWORK |…]ERROR message", as WebKit prints them.
CONSOLE_ERROR = re.compile(r"CONSOLE (?:[A-Z]+ )?ERROR (.*)")


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def poll(test, seconds, interval=0.1):
    """The first true value of test() within the time, else None."""
    end = time.monotonic() + seconds
    while True:
        value = test()
        if value or time.monotonic() > end:
            return value or None
        time.sleep(interval)


# ─── The process tree ────────────────────────────────────────────────────────────────────────────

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


def tree_memory(pid):
    tree = descendants(pid)
    return {"pss": sum(memory_kib(p, "Pss") for p in tree),
            "rss": sum(memory_kib(p, "Rss") for p in tree), "processes": len(tree)}


# ─── The scratch data directory ──────────────────────────────────────────────────────────────────

def fake_browser(data):
    """The system's default https handler for the run: it notes each URL it is asked to open."""
    script = os.path.join(data, "open-url.sh")
    with open(script, "w") as f:
        f.write(f'#!/bin/sh\necho "$1" >> "{data}/opened.txt"\necho "GLIBC_TUNABLES=${{GLIBC_TUNABLES-}} JSC_numberOfWasmCompilerThreads=${{JSC_numberOfWasmCompilerThreads-}}" >> "{data}/handler-env.txt"\n')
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


def silent_sound(data):
    """An ALSA configuration whose default device swallows every sample: the page's sound runs
    as on a player's machine, on a display that has no sound card, and stays silent on one that has."""
    path = os.path.join(data, "alsa.conf")
    with open(path, "w") as f:
        f.write("</usr/share/alsa/alsa.conf>\npcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    return path


def opened_urls(data):
    try:
        with open(os.path.join(data, "opened.txt")) as f:
            return f.read().split()
    except OSError:
        return []


def store_dir(data):
    return os.path.join(data, APP_ID)


def read_store(data):
    with open(os.path.join(store_dir(data), "game.json"), encoding="utf-8") as f:
        return json.load(f)


def go_file(data):
    return os.path.join(store_dir(data), "e2e-go.json")


def let_page_go(data, token):
    """The page waits for this file (see driver.js) after a report that needs run.py; written whole."""
    os.makedirs(store_dir(data), exist_ok=True)
    with open(go_file(data) + ".tmp", "w") as f:
        json.dump({"go": token}, f)
    os.replace(go_file(data) + ".tmp", go_file(data))


# ─── One run of the host ─────────────────────────────────────────────────────────────────────────

def run_host(host, data, phase, on_settled=None, rounds=False, limit=RUN_LIMIT):
    """Runs the host with the driver until it exits: its status, the reports by kind, what
    on_settled measured once the title screen had settled, and the page's console errors."""
    with open(os.path.join(HERE, "driver.js")) as f:
        script = (f.read().replace("__PHASE__", phase).replace("__ALLOWED_URL__", ALLOWED_URL)
                  .replace("__BENCH_FILM__", os.environ.get("VELMORA_BENCH_FILM", ""))
                  .replace("__BENCH_ROUNDS__", "1" if rounds else ""))
    script_path = os.path.join(data, f"driver-{phase}.js")
    with open(script_path, "w") as f:
        f.write(script)
    if os.path.exists(go_file(data)):
        os.remove(go_file(data))
    env = dict(os.environ, XDG_DATA_HOME=data, XDG_CONFIG_HOME=fake_browser(data), VELMORA_TEST_SCRIPT=script_path,
               ALSA_CONFIG_PATH=silent_sound(data))
    started = time.monotonic()
    proc = subprocess.Popen([host], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            errors="replace")
    reports, extra = {}, {"errors": [], "log": os.path.join(data, f"host-{phase}.log")}
    watchdog = threading.Timer(limit, proc.kill)
    watchdog.start()
    with open(extra["log"], "w") as log:
        for line in proc.stdout:
            log.write(f"{time.monotonic() - started:7.2f} {line}")
            if line.startswith("velmora-test: "):
                report = json.loads(line[len("velmora-test: "):])
                reports[report["kind"]] = report
                if report["kind"] == "title":
                    extra["title_seconds"] = time.monotonic() - started
                elif report["kind"] == "settled":
                    if on_settled:
                        extra.update(on_settled(proc.pid, phase) or {})
                    let_page_go(data, f"{phase}:settled")
                    log.write(f"{time.monotonic() - started:7.2f} run.py: the page may go on\n")
                elif report["kind"] == "room":
                    if on_settled and "screenshot" in extra:
                        screenshot(data, "room", still=10)(proc.pid, phase)
                    let_page_go(data, f"{phase}:room")
                elif report["kind"] in ("round1", "round2"):
                    if on_settled:
                        extra[report["kind"]] = on_settled(proc.pid, phase)
                    let_page_go(data, f"{phase}:{report['kind']}")
                elif report["kind"] == "press":
                    press_key(report["key"])
                    let_page_go(data, f"{phase}:press")
                elif report["kind"] == "error":
                    print(f"{phase}: the driver stopped: {report['message']} (screen {report.get('screen')})")
            elif match := CONSOLE_ERROR.search(line):
                extra["errors"].append(match.group(1)[:300])
    status = proc.wait()
    watchdog.cancel()
    return status, reports, extra


class XImage(ctypes.Structure):
    """The leading fields of Xlib's XImage."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Display:
    """The virtual display through Xlib and its XTest extension: real input, which the web view
    counts as the player's gesture (the page's own synthetic events are not), and screen grabs."""

    def __init__(self):
        self.x11 = x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XGetImage.restype = ctypes.POINTER(XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            fail("cannot open the display")
        self.size = (x11.XDisplayWidth(self.display, 0), x11.XDisplayHeight(self.display, 0))

    def press(self, *names):
        """Presses the keys in order and lets them go in reverse ("Control_L", "q": Ctrl+Q)."""
        codes = [self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(n.encode())) for n in names]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XFlush(self.display)

    def grab(self):
        """The whole screen as 32-bit BGRX pixels."""
        width, height = self.size
        image = self.x11.XGetImage(self.display, self.x11.XDefaultRootWindow(self.display), 0, 0, width, height,
                                   ~0 & 0xFFFFFFFF, 2)  # all planes, ZPixmap
        if not image or image.contents.bits_per_pixel != 32:
            fail("cannot grab the screen as 32-bit pixels")
        pixels = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * height)
        self.x11.XFree(image.contents.data)
        self.x11.XFree(image)
        return pixels

    def close(self):
        self.x11.XCloseDisplay(self.display)


def press_key(name):
    display = Display()
    display.press(name)
    display.close()


def screenshot(data, what="title", still=1):
    """Takes the screen once two grabs in a row agree (or after a second), since the web process
    presents its frame a little after the page has drawn it."""
    def take(pid, phase):
        display = Display()
        shots = [display.grab()]

        def stable():
            shots.append(display.grab())
            return shots[-1] == shots[-2]

        # A backdrop that keeps drifting never holds still.
        poll(lambda: stable() and len(shots) > still and len(set(shots[-still - 1:])) == 1, 1 + still / 2, 0.1)
        display.close()
        width, height = display.size
        path = os.path.join(data, f"{what}-{phase}.png")
        subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "bgra:-", "-alpha", "off", path],
                       input=shots[-1], check=True)
        # A drawn title screen is not one flat colour: the spread of a sample of its green values.
        sample = shots[-1][1::4 * 97]
        mean = sum(sample) / len(sample)
        spread = (sum((v - mean) ** 2 for v in sample) / len(sample)) ** 0.5 / 255
        return {"screenshot": path, "spread": spread}
    return take


def window_manager():
    """Openbox, when installed: without a window manager a window cannot be maximized."""
    if not shutil.which("openbox"):
        return None
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # It manages the screen once it has set its check window on the root window (without xprop,
    # of x11-utils, the run can only give it a moment).
    if not shutil.which("xprop"):
        time.sleep(1)
        return wm
    poll(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in subprocess.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout, 10)
    return wm


# ─── The test ────────────────────────────────────────────────────────────────────────────────────

def test(host, data):
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    have_shot = shutil.which("convert")
    wm = window_manager()
    try:
        test_runs(host, data, have_shot, wm is not None)
    finally:
        if wm:
            wm.terminate()
            wm.wait()


def check_title(phase, reports, extra, have_shot, managed):
    if "title" not in reports:
        fail(f"{phase} run: no title screen ({reports.get('error')}, page errors {extra['errors']}); "
             f"host output in host-{phase}.log")
    title = reports["title"]
    if title["maximized"] is not True:
        fail(f"{phase} run: the window did not open maximized")
    if managed and title["size"]["width"] < 1900:
        fail(f"{phase} run: a maximized window on a 1920 px screen is {title['size']['width']} px wide")
    if have_shot and extra["spread"] < 0.01:
        fail(f"the screenshot {extra['screenshot']} shows nothing drawn")
    fonts = title["fonts"]
    if fonts["failed"]:
        fail(f"{phase} run: font faces failed to load: {fonts['failed']}")
    unloaded = [what for what, used in fonts["used"].items() if fonts["faces"] and not used["loaded"]]
    if unloaded:
        fail(f"{phase} run: the title's {unloaded} are drawn in a fallback font: {fonts['used']}")


def check_clean(phase, status, reports, extra):
    if "error" in reports:
        fail(f"{phase} run: {reports['error']['message']} on the screen {reports['error'].get('screen')}")
    if extra["errors"]:
        fail(f"{phase} run: the page logged errors: {extra['errors']}")
    if status != 0:
        with open(extra["log"]) as log:
            tail = "".join(log.readlines()[-15:])
        fail(f"{phase} run: plugin:app|exit ended the host with status {status}; the host's last words:\n{tail}")


# WebKitGTK hands media elements to GStreamer, whose WebKit source reads http(s), blob: and data:
# addresses only: a voice line or film at velmora://localhost/assets/… fails with "media error 4"
# (source not supported), so the page plays its films and voice lines from blob: addresses of the
# fetched files. Any failed film or sound fails the run.
def check_opening(started):
    """A game with an opening film must have shown it: the film reached its "playing" event."""
    if not started.get("opening"):
        return
    shown = [f for f in started["films"] if f["role"] == "transition"]
    if not shown:
        fail(f"the opening film never played (films that played: {started['films']})")


def check_media(audio):
    # The page's own clicks are no gesture, so before the key press the web view refuses sound
    # (the unlock clip and voice lines); muted films play regardless. The key press must let the
    # effects' audio context run and the hint's voice line start.
    if audio["contexts"] and "running" not in audio["contexts"]:
        fail(f"the player's key press did not unlock the sound: {audio}")
    films = {o: n for o, n in audio["beforeTheKey"].items() if o.startswith("film ")}
    after = {o: n for o, n in audio["afterTheKey"].items() if not o.startswith("clip ")}
    failed = {o: n for o, n in {**films, **after}.items() if not o.endswith(" played")}
    if failed:
        fail(f"sound or film failed: {failed} (all: {audio})")


def test_runs(host, data, have_shot, managed):
    status, reports, extra = run_host(host, data, "first", screenshot(data) if have_shot else None)
    check_title("first", reports, extra, have_shot, managed)
    if "continue" in reports["title"]["buttons"]:
        fail("a first start offered Continue")
    check_clean("first", status, reports, extra)
    if managed and reports["restored"]["size"] != {"width": 1600, "height": 900}:
        fail(f"the restored window is not 1600 x 900: {reports['restored']}")
    check_opening(reports["started"])
    films = reports["started"]["films"]
    played = reports["played"]
    if played["state"] == reports["started"]["state"]:
        fail(f"the hotspot {played['hotspot']} changed nothing")
    audio = played["audio"]
    check_media(audio)
    refused = reports["refused"]
    if refused["ok"] or "not allowed" not in refused["error"]:
        fail(f"plugin:window|set_title was not refused: {refused}")
    if not reports["links"]["stayed"]:
        fail(f"a link click navigated the game page away: {reports['links']}")
    # The handler runs on its own, after the host has handed the link over.
    poll(lambda: opened_urls(data), 10)
    if opened_urls(data) != [ALLOWED_URL]:
        fail(f"the system handler opened {opened_urls(data)}, expected only {ALLOWED_URL}")
    with open(os.path.join(data, "handler-env.txt")) as f:
        handed = f.read()
        if "malloc.mmap_threshold=262144" in handed or "JSC_numberOfWasmCompilerThreads=2" in handed:
            fail("the system handler started with the allocator or compiler settings of the host's web process")
    saved = read_store(data)
    if saved.get("e2e.exit") != "first":
        fail(f"plugin:app|exit did not write the store first: {sorted(saved)}")
    record = saved.get("quorril.save")
    if not isinstance(record, str):
        fail(f"game.json holds no save: {sorted(saved)}")
    if json.loads(record)["state"] != played["state"]:
        fail("the saved state differs from the state played")

    status, reports, extra2 = run_host(host, data, "second", screenshot(data) if have_shot else None)
    check_title("second", reports, extra2, have_shot, managed)
    if "continue" not in reports["title"]["buttons"]:
        fail(f"the second start offered no Continue: {reports['title']['buttons']}")
    check_clean("second", status, reports, extra2)
    if reports["continued"]["state"] != played["state"]:
        fail("Continue did not restore the saved state")
    print(f"ok: title screen ({extra.get('screenshot', 'no screenshot')}), fonts "
          f"{reports['title']['fonts']['used']}, new game and hotspot {played['hotspot']} saved, "
          f"continue restored, films playing {films}, sound {audio}, refused command and link rejected, "
          "allowed link opened outside, exit 0 after writing the store, no console errors")


# ─── An installed copy ───────────────────────────────────────────────────────────────────────────

def title_button_pixels(pixels):
    """How many pixels have the colour of the title's primary button (amber, #d9a441 and its
    hover shades); the boot spinner's arc has a few hundred, the drawn title thousands."""
    count = 0
    for i in range(0, len(pixels), 4 * 3):  # every third pixel
        b, g, r = pixels[i], pixels[i + 1], pixels[i + 2]
        if r > 190 and 130 < g < 190 and b < 110:
            count += 1
    return count * 3


def window_icon_sizes(title):
    """The icon sizes the windows of that title carry (GTK's hidden leader window has the same
    title and none), or None without x11-utils."""
    if not (shutil.which("xwininfo") and shutil.which("xprop")):
        return None
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    sizes = set()
    for window in re.findall(rf'^\s*(0x[0-9a-f]+) "{re.escape(title)}"', tree, re.M):
        icons = subprocess.run(["xprop", "-len", "1000000", "-id", window, "_NET_WM_ICON"], capture_output=True, text=True).stdout
        sizes.update(int(n) for n in re.findall(r"Icon \((\d+) x \1\)", icons))
    return sorted(sizes)


def installed(host, data):
    """The shipped executable, as a package installs it: it has no page-script hook, so the title
    screen is recognised on the screen itself (the New game button), the window must carry the
    emblem as its icon, and the menu's quit key must end it with status 0."""
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    wm = window_manager()
    env = dict(os.environ, XDG_DATA_HOME=data, ALSA_CONFIG_PATH=silent_sound(data))
    log_path = os.path.join(data, "host-installed.log")
    with open(log_path, "w") as log:
        proc = subprocess.Popen([host], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        display = Display()
        seen = {}

        def title_drawn():
            pixels = display.grab()
            seen["amber"] = title_button_pixels(pixels)
            seen["pixels"] = pixels
            return proc.poll() is None and seen["amber"] > 4000
        if not poll(title_drawn, 60, 0.5):
            fail(f"the installed host showed no title screen within 60 s (amber pixels {seen.get('amber')}, "
                 f"status {proc.poll()}); its output is in {log_path}")
        sizes = window_icon_sizes("Velmora")
        if sizes is not None and (not sizes or sizes[-1] < 128):
            fail(f"the window carries no icon of 128 pixels or more (sizes {sizes})")
        width, height = display.size
        shot = os.path.join(data, "title-installed.png")
        subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "bgra:-", "-alpha", "off", shot],
                       input=seen["pixels"], check=True)
        display.press("Control_L", "q")
        display.close()
        try:
            status = proc.wait(15)
        except subprocess.TimeoutExpired:
            fail("Ctrl+Q did not end the installed host")
        if status != 0:
            fail(f"the installed host ended with status {status} after Ctrl+Q")
        print(f"ok: the installed host drew its title screen ({shot}) with its window's icons {sizes}, "
              "and Ctrl+Q ended it with status 0")
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        if wm:
            wm.terminate()
            wm.wait()


# ─── The bench ───────────────────────────────────────────────────────────────────────────────────

def bench(host, data, runs=3):
    def settle(pid, every, steps, seconds):
        # Until the PSS holds within 1 % over `steps` samples `every` seconds apart, or `seconds` pass.
        samples = [tree_memory(pid)]

        def settled():
            time.sleep(every)
            samples.append(tree_memory(pid))
            window = [s["pss"] for s in samples[-steps - 1:]]
            return len(window) > steps and max(window) - min(window) <= min(window) / 100
        poll(settled, seconds, 0)
        return samples[-1]

    def measure(pid, phase):
        # Once drawn: the page is on screen, its processes still settle for a moment. At rest, 15 s
        # later: the JavaScript engine has finished compiling the core's busiest functions again
        # (about ten seconds after the title, with 40-50 MiB held until then).
        drawn = settle(pid, 0.25, 1, 5)
        time.sleep(REST_SECONDS)
        return dict(drawn, rest=settle(pid, 1, 3, 10))
    results = []
    for run in range(runs):
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        # The rounds through every scene and document take a minute: the last run alone makes them.
        status, reports, extra = run_host(host, data, "bench", measure, rounds=run == runs - 1, limit=4 * RUN_LIMIT)
        if "title" not in reports:
            fail(f"bench: no title screen (status {status}, {reports.get('error')})")
        if "error" in reports or status != 0:
            fail(f"bench: the run failed (status {status}, {reports.get('error')})")
        results.append(dict(extra, fetched=reports.get("fetched")))
    best = min(r["title_seconds"] for r in results)
    last = results[-1]
    # The PSS shares each library page among every process that maps it, other programs' web views
    # too, so one run scatters with what else the machine runs: the middle run of the three counts.
    middle = sorted(results, key=lambda r: r["pss"])[runs // 2]
    print(f"host start to title screen drawn: {best * 1000:.0f} ms (fastest of {runs})")
    rested = sorted(results, key=lambda r: r["rest"]["pss"])[runs // 2]["rest"]
    print(f"host memory with the title screen shown ({middle['processes']} processes): "
          f"PSS {middle['pss'] / 1024:.1f} MiB, RSS {middle['rss'] / 1024:.1f} MiB (median of {runs})")
    print(f"host memory at rest with the title screen shown: "
          f"PSS {rested['pss'] / 1024:.1f} MiB, RSS {rested['rss'] / 1024:.1f} MiB (median of {runs})")
    for kind, what in (("round1", "after every scene and document once"), ("round2", "after a second round")):
        if kind in last:
            print(f"host memory {what}: PSS {last[kind]['pss'] / 1024:.1f} MiB, RSS {last[kind]['rss'] / 1024:.1f} MiB")
            rest = last[kind]["rest"]
            print(f"host memory at rest {what}: PSS {rest['pss'] / 1024:.1f} MiB, RSS {rest['rss'] / 1024:.1f} MiB")
    fetched = [r["fetched"] for r in results if r["fetched"]]
    if fetched:
        fastest = min(fetched, key=lambda f: f["ms"] / f["times"])
        print(f"asset scheme in the web view, fetching a {fastest['bytes'] / 1e6:.2f} MB film: "
              f"{fastest['bytes'] * fastest['times'] / fastest['ms'] / 1e3:.0f} MB/s, "
              f"{fastest['ms'] / fastest['times']:.2f} ms a fetch (best of {runs} runs of {fastest['times']})")


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in ("test", "bench", "installed"):
        print(__doc__)
        sys.exit(2)
    required = os.environ.get("VELMORA_E2E_REQUIRE")
    for path in ([required] if required else []) + [sys.argv[2]]:
        if not os.path.exists(path):
            print(f"{path} does not exist: build it first (make build)")
            sys.exit(1)
    # GLib ignores an XDG_DATA_HOME that is not absolute.
    {"test": test, "bench": bench, "installed": installed}[sys.argv[1]](sys.argv[2], os.path.abspath(sys.argv[3]))
