"""The few X11 requests the figure scripts need, spoken over the display's local socket with
the standard library alone: hear windows being mapped, read a window's size and pixels, put
a plain window over others and take it away, resize a window, and press keys and buttons as
a player does (the XTEST extension).

Only for a local Xvfb started without access control; no authorisation is sent."""

import os
import socket
import struct
import time

SUBSTRUCTURE_NOTIFY = 1 << 19
CW_EVENT_MASK = 0x800
MAP_NOTIFY = 19
Z_PIXMAP = 2
CW_BACK_PIXEL = 0x2
CW_OVERRIDE_REDIRECT = 0x200
CONFIG_WIDTH = 0x4
CONFIG_HEIGHT = 0x8
# XTEST's fake input kinds, as the core protocol numbers its events.
KEY_PRESS, KEY_RELEASE, BUTTON_PRESS, BUTTON_RELEASE, MOTION_NOTIFY = 2, 3, 4, 5, 6


class XError(Exception):
    pass


class Display:
    def __init__(self, display):
        number = display.lstrip(":").split(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(f"/tmp/.X11-unix/X{number}")
        self.sequence = 0
        self.events = []
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        head = self._read(8)
        if head[0] != 1:
            raise XError("the display refused the connection")
        extra = self._read(struct.unpack_from("<H", head, 6)[0] * 4)
        self.id_base, self.id_mask = struct.unpack_from("<II", extra, 4)
        self.next_id = 1
        vendor_length = struct.unpack_from("<H", extra, 16)[0]
        formats = extra[21]
        self.min_keycode, self.max_keycode = extra[26], extra[27]
        screen = 32 + (vendor_length + 3) // 4 * 4 + 8 * formats
        self.root = struct.unpack_from("<I", extra, screen)[0]
        self.xtest = None

    def close(self):
        self.sock.close()

    def _read(self, count):
        data = b""
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                raise XError("the display closed the connection")
            data += chunk
        return data

    def _next_message(self):
        message = self._read(32)
        if message[0] == 1:
            message += self._read(struct.unpack_from("<I", message, 4)[0] * 4)
        return message

    def _request(self, data):
        self.sock.sendall(data)
        self.sequence = (self.sequence + 1) & 0xFFFF

    def _reply(self):
        """The reply (or None for an error) of the last request; events met are kept."""
        while True:
            message = self._next_message()
            kind = message[0]
            if kind in (0, 1) and struct.unpack_from("<H", message, 2)[0] == self.sequence:
                return message if kind == 1 else None
            if kind > 1:
                self.events.append(message)

    def _sync(self):
        # GetInputFocus: a round trip, so a request without a reply has been carried out.
        self._request(struct.pack("<BxH", 43, 1))
        self._reply()

    def listen_for_new_windows(self):
        self._request(struct.pack("<BxHIII", 2, 4, self.root, CW_EVENT_MASK, SUBSTRUCTURE_NOTIFY))
        self._sync()

    def wait_for_map(self, deadline):
        """The next top-level window mapped, or None by the monotonic deadline (seconds)."""
        while True:
            while self.events:
                event = self.events.pop(0)
                if event[0] & 0x7F == MAP_NOTIFY:
                    return struct.unpack_from("<I", event, 8)[0]
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            self.sock.settimeout(left)
            try:
                self.events.append(self._next_message())
            except socket.timeout:
                return None
            finally:
                self.sock.settimeout(None)

    def geometry(self, window):
        self._request(struct.pack("<BxHI", 14, 2, window))
        reply = self._reply()
        if reply is None:
            return None
        return struct.unpack_from("<HH", reply, 16)

    def pixels(self, window, x, y, width, height):
        """The window's pixels as 32-bit words, or None while it cannot be read."""
        self._request(struct.pack("<BBHIhhHHI", 73, Z_PIXMAP, 5, window, x, y, width, height,
                                  0xFFFFFFFF))
        reply = self._reply()
        if reply is None:
            return None
        data = reply[32:32 + width * height * 4]
        return struct.unpack(f"<{width * height}I", data)

    def root_position(self, window):
        """Where the window's top left corner lies on the screen."""
        self._request(struct.pack("<BxHIIhh", 40, 4, window, self.root, 0, 0))
        reply = self._reply()
        return None if reply is None else struct.unpack_from("<hh", reply, 12)

    def resize(self, window, width, height):
        self._request(struct.pack("<BxHIHxxII", 12, 5, window, CONFIG_WIDTH | CONFIG_HEIGHT,
                                  width, height))
        self._sync()

    def cover(self, x, y, width, height, colour):
        """A plain window of one colour over the screen's rectangle, shown; answers its id.
        Override-redirect, so a window manager leaves it where it is."""
        window = self.id_base | (self.next_id & self.id_mask)
        self.next_id += 1
        self._request(struct.pack("<BBHIIhhHHHHIIII", 1, 0, 10, window, self.root, x, y, width,
                                  height, 0, 1, 0, CW_BACK_PIXEL | CW_OVERRIDE_REDIRECT,
                                  colour, 1))
        self.map(window)
        return window

    def map(self, window):
        self._request(struct.pack("<BxHI", 8, 2, window))
        self._sync()

    def unmap(self, window):
        self._request(struct.pack("<BxHI", 10, 2, window))
        self._sync()

    def destroy(self, window):
        self._request(struct.pack("<BxHI", 4, 2, window))
        self._sync()

    def keycode(self, keysym):
        """The key that gives the keysym unshifted, or None."""
        count = self.max_keycode - self.min_keycode + 1
        self._request(struct.pack("<BxHBBxx", 101, 2, self.min_keycode, count))
        reply = self._reply()
        per_key = reply[1]
        syms = struct.unpack_from(f"<{count * per_key}I", reply, 32)
        for index in range(count):
            if syms[index * per_key] == keysym:
                return self.min_keycode + index
        return None

    def _fake(self, kind, detail, x=0, y=0):
        if self.xtest is None:
            name = b"XTEST"
            self._request(struct.pack("<BxHHxx", 98, 2 + (len(name) + 3) // 4, len(name))
                          + name.ljust((len(name) + 3) // 4 * 4, b"\0"))
            reply = self._reply()
            if reply is None or not reply[8]:
                raise XError("the display has no XTEST extension")
            self.xtest = reply[9]
        self._request(struct.pack("<BBHBBxxIIxxxxxxxxhhxxxxxxxx", self.xtest, 2, 9, kind, detail,
                                  0, self.root if kind == MOTION_NOTIFY else 0, x, y))

    def move_pointer(self, x, y):
        """To the screen's point, as the mouse moves."""
        self._fake(MOTION_NOTIFY, 0, x, y)
        self._sync()

    def click(self, button=1):
        self._fake(BUTTON_PRESS, button)
        self._fake(BUTTON_RELEASE, button)
        self._sync()

    def key(self, keycode, control=None):
        """The key pressed and released, with the Control key held if its keycode is given."""
        if control is not None:
            self._fake(KEY_PRESS, control)
        self._fake(KEY_PRESS, keycode)
        self._fake(KEY_RELEASE, keycode)
        if control is not None:
            self._fake(KEY_RELEASE, control)
        self._sync()

    def mapped_since(self, window_ids):
        """Windows mapped since last asked (listen_for_new_windows first), leaving out those
        named; events met by other requests count."""
        self.sock.setblocking(False)
        try:
            while True:
                try:
                    head = self.sock.recv(32, socket.MSG_PEEK)
                except BlockingIOError:
                    break
                if len(head) < 32:
                    break
                self.events.append(self._next_message())
        finally:
            self.sock.setblocking(True)
        mapped = []
        kept = []
        for event in self.events:
            if event[0] & 0x7F == MAP_NOTIFY:
                window = struct.unpack_from("<I", event, 8)[0]
                if window not in window_ids:
                    mapped.append(window)
            else:
                kept.append(event)
        self.events = kept
        return mapped


def display_from_environment():
    return Display(os.environ["DISPLAY"])
