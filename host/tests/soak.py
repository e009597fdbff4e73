#!/usr/bin/env python3
"""Kill -9 trials of the desktop host in the middle of its store writes.

  soak.py <host> [trials]     (default 200; run inside `xvfb-run -a`; `make soak` does)

<host> is velmora_e2e_page: the host over its stand-in page, with the page-script hook of
VELMORA_TEST_SCRIPT. Each trial starts the host on one scratch data directory. The page script
reads the counter the last run stored, then sets and saves it again and again, each time with a
larger value, and reports every save the host has acknowledged. After a random wait the whole
process tree is killed with SIGKILL, in most trials while a write is under way.

A trial fails when the next start reads a counter below the last acknowledged one (an
acknowledged save was lost) or finds a temporary file of an interrupted write left in the data
directory once the store is open. The figures: trials, kills that left a temporary file behind,
acknowledged saves, and the failures.
"""
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

APP_ID = os.environ.get("VELMORA_APP_ID", "com.velmora.game")
LEFTOVER = re.compile(r"^\.game\.json\.[A-Za-z0-9]{6}$")
START_LIMIT = 60  # seconds for one start to report

PAGE_SCRIPT = r"""
(async () => {
  const report = (kind, data = {}) =>
    window.webkit.messageHandlers.velmoraTest.postMessage(JSON.stringify({ kind, ...data }));
  let id = 1;
  const call = (cmd, args = {}) => window.webkit.messageHandlers.pnc.postMessage({ cmd, args, id: id++ });
  try {
    const rid = await call('plugin:store|load', { path: 'game.json' });
    const [stored] = await call('plugin:store|get', { rid, key: 'soak.save' });
    const found = stored ? JSON.parse(stored).n : 0;
    report('start', { found });
    // A save record of realistic size, padded so that a write takes a while.
    const pad = 'x'.repeat(1000000);
    for (let n = found + 1; ; n++) {
      await call('plugin:store|set', { rid, key: 'soak.save', value: JSON.stringify({ n, pad }) });
      await call('plugin:store|save', { rid });
      report('ack', { n });
    }
  } catch (e) {
    report('error', { message: String(e?.message ?? e) });
  }
})();
"""


def leftovers(store):
    try:
        return [name for name in os.listdir(store) if LEFTOVER.match(name)]
    except FileNotFoundError:
        return []


def trial(host, env, store, acked, rng):
    """One start, some saves and a kill: (found, last acknowledged, leftovers after start, error)."""
    proc = subprocess.Popen([host], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            errors="replace", start_new_session=True)
    state = {"found": None, "acked": acked, "error": None, "left": None}
    started = threading.Event()

    def read():
        for line in proc.stdout:
            if not line.startswith("velmora-test: "):
                continue
            report = json.loads(line[len("velmora-test: "):])
            if report["kind"] == "start":
                state["found"] = report["found"]
                state["left"] = leftovers(store)
                started.set()
            elif report["kind"] == "ack":
                state["acked"] = report["n"]
            elif report["kind"] == "error":
                state["error"] = report["message"]
                started.set()

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    if not started.wait(START_LIMIT):
        state["error"] = "no start report"
    elif state["error"] is None:
        time.sleep(rng.uniform(0.05, 0.6))
    os.killpg(proc.pid, signal.SIGKILL)
    proc.wait()
    reader.join(5)
    return state


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    host = os.path.abspath(sys.argv[1])
    trials = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    rng = random.Random(int(os.environ.get("SOAK_SEED", "24")))
    data = tempfile.mkdtemp(prefix="velmora-soak-")
    store = os.path.join(data, APP_ID)
    script = os.path.join(data, "soak.js")
    with open(script, "w") as f:
        f.write(PAGE_SCRIPT)
    env = dict(os.environ, XDG_DATA_HOME=data, VELMORA_TEST_SCRIPT=script)
    acked, lost, stale, left_by_kill, errors = 0, [], [], 0, []
    try:
        for i in range(trials + 1):  # the last start only checks what the last kill left
            state = trial(host, env, store, acked, rng)
            if state["error"]:
                errors.append(f"trial {i}: {state['error']}")
                continue
            if state["found"] < acked:
                lost.append(f"trial {i}: read {state['found']}, {acked} was acknowledged")
            if state["left"]:
                stale.append(f"trial {i}: {state['left']} after the start")
            acked = state["acked"]
            if i < trials and leftovers(store):
                left_by_kill += 1
    finally:
        shutil.rmtree(data, ignore_errors=True)
    print(f"{trials} kill -9 trials: {acked} saves acknowledged in all, {left_by_kill} kills left a temporary "
          f"file, {len(lost)} acknowledged saves lost, {len(stale)} starts with a temporary file left, "
          f"{len(errors)} runs that did not start")
    for line in lost + stale + errors[:10]:
        print("  " + line)
    sys.exit(1 if lost or stale or errors else 0)


if __name__ == "__main__":
    main()
