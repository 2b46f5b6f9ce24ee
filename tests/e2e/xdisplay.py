"""What the end-to-end tests share: their failure and a private Xvfb."""
import os
import subprocess


class Failure(Exception):
    pass


def start_xvfb(width=1600, height=1000):
    """Starts Xvfb on a free display; returns the process and its name (":N")."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
                             "-nolisten", "tcp"], pass_fds=[write_fd], stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        number = f.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    return xvfb, ":" + number
