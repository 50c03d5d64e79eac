"""Where things live, and the cache that keeps unchanged work from being redone."""

import hashlib
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
ASSETS = ART.parent / "assets"
CACHE = ART / ".cache"


def digest(*inputs):
    """A short hash of bytes, of files' contents and of anything else's text."""
    hasher = hashlib.sha256()
    for item in inputs:
        if isinstance(item, Path):
            item = item.read_bytes()
        hasher.update(item if isinstance(item, bytes) else repr(item).encode())
        hasher.update(b"\0")
    return hasher.hexdigest()[:24]


def cached(suffix, inputs, make):
    """The cache file for these inputs. Calls make(path) to write it only if it is not there yet."""
    path = CACHE / "objects" / (digest(*inputs) + suffix)
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        # Renamed when whole, so that an interrupted render leaves nothing that looks finished.
        partial = path.with_name(f"partial-{os.urandom(4).hex()}{suffix}")
        make(partial)
        partial.replace(path)
    return path


def write_if_changed(path, content):
    if not path.exists() or path.read_bytes() != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)


def run(*command, stdin=None, cwd=None):
    """Runs a tool and returns its output; stops the render with the tool's complaint if it fails."""
    result = subprocess.run([str(word) for word in command], input=stdin, cwd=cwd, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed:\n{result.stderr.decode(errors='replace')[-2000:]}")
    return result.stdout


def in_parallel(function, items, workers=4):
    with ThreadPoolExecutor(workers) as pool:
        return list(pool.map(function, items))
