"""Runs Orca with its debug file written line by line.

Orca opens that file fully buffered, so lines it had not yet flushed would
be lost when the test stops it; every argument goes on to Orca.
"""
import builtins
import runpy
import sys

debug_file = next((a.split("=", 1)[1] for a in sys.argv if a.startswith("--debug-file=")), None)
_open = builtins.open


def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if debug_file and str(file) == debug_file and ("w" in mode or "a" in mode):
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
