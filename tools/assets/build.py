#!/usr/bin/python3
"""Builds the game's data folder, and the C++ that names its contents, from the sources in assets/."""

import argparse
import functools
import hashlib
import importlib
import json
import os
import sys
import tempfile
import time
import traceback
import zlib
from pathlib import Path

from jobs import TOOLS, AssetError, with_imports

MODULES = ("sprites", "sounds", "fonts", "guide")
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tuskmere"
PROGRESS_SECONDS = 2
# The game compares every file it reads with this list when it starts.
DIGESTS = "digests.txt"
UNREAD = ("licenses/",)


@functools.cache
def file_digest(path):
    return hashlib.sha256(Path(path).read_bytes()).digest()


def cache_key(job):
    digest = hashlib.sha256(job.name.encode())
    for path in [*with_imports(sys.modules[job.run.__module__].__file__), *job.inputs]:
        digest.update(file_digest(path))
    return digest.hexdigest()[:32]


def run_into_cache(job, key):
    """Runs a job and returns an error message or None. An entry appears whole or not at all."""
    with tempfile.TemporaryDirectory(dir=CACHE, prefix="unfinished-") as scratch:
        entry = Path(scratch) / "entry"
        (entry / "files").mkdir(parents=True)
        try:
            result = job.run(entry / "files", *job.args)
        except AssetError as error:
            return f"{job.name}: {error}"
        except Exception:
            return f"{job.name}:\n{traceback.format_exc()}"
        file_digest.cache_clear()
        if cache_key(job) != key:
            return f"{job.name}: a source changed during the build; build again"
        (entry / "result.json").write_text(json.dumps(result))
        try:
            entry.rename(CACHE / key)
        except OSError:
            if not (CACHE / key / "result.json").exists():  # Otherwise another build was quicker.
                raise
    return None


def fill_cache(wanted, workers):
    """Runs those of the (job, key) pairs that the cache lacks."""
    missing = [(job, key) for job, key in wanted if not (CACHE / key).exists()]
    if not missing:
        return
    from concurrent.futures import ProcessPoolExecutor, as_completed

    CACHE.mkdir(parents=True, exist_ok=True)
    errors, last_report = [], time.monotonic()
    with ProcessPoolExecutor(min(workers, len(missing))) as pool:
        names = {pool.submit(run_into_cache, job, key): job.name for job, key in missing}
        for done, future in enumerate(as_completed(names), 1):
            if error := future.result():
                errors.append(error)
            if time.monotonic() - last_report > PROGRESS_SECONDS:
                print(f"assets [{done}/{len(missing)}] {names[future]}", flush=True)
                last_report = time.monotonic()
    if errors:
        raise AssetError("\n".join(errors))


def write_if_changed(path, content):
    if path.exists() and path.read_bytes() == content:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    unfinished = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    unfinished.write_bytes(content)
    unfinished.replace(path)


def digest(content):
    """The CRC-32 of the bytes, and their count."""
    return f"{zlib.crc32(content):08x} {len(content)}"


def install(key, data):
    """Copies a cache entry into the data folder and returns the names and digests of its files."""
    folder = CACHE / key / "files"
    files = sorted(str(path.relative_to(folder)) for path in folder.rglob("*") if path.is_file())
    digests = {}
    for name in files:
        content = (folder / name).read_bytes()
        write_if_changed(data / name, content)
        digests[name] = digest(content)
    return files, digests


def digest_list(data, records):
    lines = []
    for record in records.values():
        if "digests" not in record:  # made by a build that kept none
            record["digests"] = {f: digest((data / f).read_bytes()) for f in record["files"]}
        lines += [f"{d} {f}\n" for f, d in record["digests"].items() if not f.startswith(UNREAD)]
    return "".join(sorted(lines, key=lambda line: line.split(" ", 2)[2]))


def read_manifest(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {"jobs": {}, "generated": []}


def data_files(records):
    return {name for record in records.values() for name in record["files"]}


def build(data, generated, workers):
    modules = [importlib.import_module(m) for m in MODULES if (TOOLS / f"{m}.py").exists()]
    jobs_of = {module: module.jobs() for module in modules}
    manifest_path = generated / "assets.json"
    previous = read_manifest(manifest_path)

    records, stale = {}, []
    for job in (job for jobs in jobs_of.values() for job in jobs):
        key, record = cache_key(job), previous["jobs"].get(job.name)
        if record and record["key"] == key and all((data / f).exists() for f in record["files"]):
            records[job.name] = record
        else:
            stale.append((job, key))
    fill_cache(stale, workers)

    results = {name: record["result"] for name, record in records.items()}
    for job, key in stale:
        results[job.name] = json.loads((CACHE / key / "result.json").read_text())
    sources = {}
    for module, jobs in jobs_of.items():
        if hasattr(module, "generate"):
            sources.update(module.generate({job.name: results[job.name] for job in jobs}))

    # Nothing is touched until every check has passed, so the manifest stays true after an error.
    data.mkdir(parents=True, exist_ok=True)
    for job, key in stale:
        files, digests = install(key, data)
        records[job.name] = {"key": key, "files": files, "digests": digests,
                             "result": results[job.name]}
    for name, text in sources.items():
        write_if_changed(generated / name, text.encode())
    for name in data_files(previous["jobs"]) - data_files(records):
        (data / name).unlink(missing_ok=True)
    for name in set(previous["generated"]) - set(sources):
        (generated / name).unlink(missing_ok=True)
    write_if_changed(data / DIGESTS, digest_list(data, records).encode())
    manifest = {"jobs": records, "generated": sorted(sources)}
    write_if_changed(manifest_path, json.dumps(manifest, sort_keys=True).encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--data", type=Path, required=True, help="folder for the game's data")
    parser.add_argument("--generated", type=Path, required=True, help="folder for generated C++")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="jobs to run at once")
    options = parser.parse_args()
    try:
        build(options.data, options.generated, max(1, options.jobs))
    except AssetError as error:
        sys.exit(f"asset build failed:\n{error}")


if __name__ == "__main__":
    main()
