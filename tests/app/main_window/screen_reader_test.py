#!/usr/bin/python3
"""The main window as a screen reader reads it through AT-SPI.

Run inside a private D-Bus session (dbus-run-session), which starts the accessibility bus on demand.
The program runs on a private virtual display (Xvfb, X11's platform being the one through which Qt
serves AT-SPI) with the screen-reader switch on, as a screen reader sets it, and in the C locale.

usage: screen_reader_test.py PROGRAM REGCOMPONENT BANNER_LIBRARY
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Gio, GLib

TITLE = "파롬 일촌 맺기 프로그램"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED: " + message, flush=True)
    return condition


def wait_until(condition, seconds, interval=0.1):
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        time.sleep(interval)


def switch_screen_reader_on():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                             "-screen", "0", "1024x768x24"],
                            pass_fds=(write_end,), stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(write_end)
    with os.fdopen(read_end, "rb") as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("screen_reader_test: Xvfb did not start")
    return xvfb, ":" + number.decode()


def stop(process):
    if process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(20)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def describe(node):
    try:
        return "%s %r" % (node.getRoleName(), node.name)
    except Exception:  # a node that went while it was being read
        return "(gone)"


def children(node):
    try:
        return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]
    except Exception:
        return []


def walk(node, path=()):
    """Every node below this one, with the nodes above it."""
    for child in children(node):
        yield child, path
        yield from walk(child, path + (child,))


def states(node):
    try:
        return node.getState()
    except Exception:
        return None


def is_focused(node):
    s = states(node)
    return s is not None and s.contains(pyatspi.STATE_FOCUSED)


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == "sorivan":
            return app
    return None


def main_window(app):
    for child in children(app):
        if child.getRoleName() == "frame" and child.name == TITLE:
            return child
    return None


def named(app, role, name):
    for node, _ in walk(app):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def focused_nodes(app):
    return [(node, path) for node, path in walk(app) if is_focused(node)]


def check_what_is_exposed(app, window):
    """Only what can be seen, every control named for what it is, in Korean."""
    check([describe(c) for c in children(app)] == [describe(window)],
          "the application shows the main window alone, not %s" % [describe(c) for c in children(app)])
    frame = extents(window)
    for node, path in walk(window):
        if any(p.getRoleName() == "document web" for p in path + (node,)):
            continue  # the page is the browser engine's
        s = states(node)
        check(s is not None and s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE),
              "%s is exposed but not showing" % describe(node))
        box = extents(node)
        check(box.width > 0 and box.height > 0 and box.x >= frame.x and box.y >= frame.y
              and box.x + box.width <= frame.x + frame.width and box.y + box.height <= frame.y + frame.height,
              "%s lies outside the window: %s in %s" % (describe(node), (box.x, box.y, box.width, box.height),
                                                      (frame.x, frame.y, frame.width, frame.height)))
    names = {(node.getRoleName(), node.name) for node, _ in walk(window)}
    for expected in [("push button", "목록 가져오기"), ("push button", "자동 시작"), ("text", "내 일촌명"),
                     ("text", "상대 일촌명"), ("list", "회원 목록"), ("panel", "일촌 신청 화면")]:
        check(expected in names, "no %s named %r" % expected)
    upper, lower = named(window, "text", "내 일촌명"), named(window, "text", "상대 일촌명")
    if upper and lower:
        check(extents(upper).y < extents(lower).y, "the box for the user's own name is not the upper one")
    for node, _ in walk(window):
        role, name, s = node.getRoleName(), node.name, states(node)
        if role in ("text", "list", "push button", "menu item") or (s and s.contains(pyatspi.STATE_FOCUSABLE)):
            check(any("가" <= ch <= "힣" for ch in name), "%s %r is not named in Korean" % (role, name))
    adverts = [name for role, name in names if name in ("광고", "광고 배너")]
    check(len(adverts) == 1, "the advertising area shows one of the pane and the banner, exposed: %s" % adverts)


def check_focus(app, window, display, pid):
    """Focus is reported on the one control that has it."""
    check(not focused_nodes(app), "nothing has the focus yet, but these say they have: %s"
          % [describe(n) for n, _ in focused_nodes(app)])
    # No window manager activates the window on this display: the keyboard focus is given to it directly.
    on_display = dict(os.environ, DISPLAY=display)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid), "--name", ".",
                    "windowfocus", "--sync"], check=True, timeout=30, stdout=subprocess.DEVNULL, env=on_display)
    if not check(wait_until(lambda: states(window).contains(pyatspi.STATE_ACTIVE), 20),
                 "the window did not become active"):
        return
    # The user moves the focus through the screen reader, or with the Tab key.
    for how, role, name in [("grab", "text", "상대 일촌명"), ("Tab", "list", "회원 목록"),
                            ("grab", "panel", "일촌 신청 화면"), ("grab", "text", "내 일촌명")]:
        target = named(window, role, name)
        if not check(target is not None, "no %s %r to focus" % (role, name)):
            continue
        if how == "grab":
            check(target.queryComponent().grabFocus(), "%s %r cannot take the focus" % (role, name))
        else:
            subprocess.run(["xdotool", "key", how], check=True, timeout=30, env=on_display)

        def settled():
            focused = focused_nodes(app)
            return focused if any(n == target or target in p for n, p in focused) else None

        focused = wait_until(settled, 20) or focused_nodes(app)
        strays = [describe(n) for n, p in focused if n != target and target not in p]
        check(focused and not strays, "with the focus on %s %r, these say they have it: %s"
              % (role, name, strays or "none at all"))
        if role == "panel":
            check(any(n.getRoleName() == "document web" for n, _ in walk(target)),
                  "the request pane shows no page while it has the focus")


def check_message_box(app, window):
    """A box's standard button is in Korean, whatever the locale: here the C locale."""
    blog = named(window, "menu item", "제작자 블로그")
    if not check(blog is not None, "no blog menu item"):
        return
    blog.queryAction().doAction(0)  # no browser can be started here, so the program shows the address in a box
    box = wait_until(lambda: next((c for c in children(app) if c != window and c.name == TITLE), None), 30)
    if not check(box is not None, "no box appeared for the blog link"):
        return
    buttons = [n for n, _ in walk(box) if n.getRoleName() == "push button"]
    check([b.name for b in buttons] == ["확인"], "the box's buttons read %s" % [b.name for b in buttons])
    for button in buttons:
        button.queryAction().doAction(0)
    check(wait_until(lambda: [describe(c) for c in children(app)] == [describe(window)], 20),
          "the box did not close with its button")


def main():
    program, regcomponent, banner = sys.argv[1:4]
    subprocess.run([regcomponent, banner], check=True, stdout=subprocess.DEVNULL)
    switch_screen_reader_on()
    xvfb, display = start_display()
    no_browser = tempfile.TemporaryDirectory()
    opener = os.path.join(no_browser.name, "xdg-open")
    with open(opener, "w") as f:
        f.write("#!/bin/sh\n# No browser can be started on this machine.\nexit 3\n")
    os.chmod(opener, 0o755)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", LANG="C", LC_ALL="", LANGUAGE="",
               PATH=no_browser.name + os.pathsep + os.environ.get("PATH", ""))
    sorivan = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        app = wait_until(find_application, 60, 0.5)
        window = app and wait_until(lambda: main_window(app), 60, 0.5)
        if check(window is not None, "the program's window never appeared through AT-SPI"):
            # The start-up draw and the banner's first show settle within the first event-loop turns.
            time.sleep(2)
            for part in (lambda: check_what_is_exposed(app, window),
                         lambda: check_focus(app, window, display, sorivan.pid),
                         lambda: check_message_box(app, window)):
                try:
                    part()
                except Exception as error:  # one broken part must not hide what the others find
                    check(False, "%s: %s" % (type(error).__name__, error))
    finally:
        stop(sorivan)
        stop(xvfb)
        no_browser.cleanup()
    print("screen_reader_test: %s" % ("%d failure(s)" % len(failures) if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
