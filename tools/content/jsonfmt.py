"""Compact, diff-friendly JSON: short scalar lists on one line, objects broken over lines."""
import json


def _is_scalar(v):
    return isinstance(v, (int, float, str, bool)) or v is None


def _num(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, float):
        r = round(v, 4)
        if r == int(r) and abs(r) < 1e9:
            return str(int(r)) if r != 0 else "0"
        return repr(r)
    return json.dumps(v, ensure_ascii=False)


def dumps(v, indent=0, step=1):
    pad = " " * indent
    if _is_scalar(v):
        return _num(v)
    if isinstance(v, list):
        if not v:
            return "[]"
        if all(_is_scalar(x) for x in v):
            one = "[" + ", ".join(_num(x) for x in v) + "]"
            if len(one) + indent < 110 or all(not isinstance(x, str) for x in v):
                return one
            inner = ",\n".join(" " * (indent + step) + _num(x) for x in v)
            return "[\n" + inner + "\n" + pad + "]"
        inner = ",\n".join(" " * (indent + step) + dumps(x, indent + step, step) for x in v)
        return "[\n" + inner + "\n" + pad + "]"
    if isinstance(v, dict):
        if not v:
            return "{}"
        one = "{" + ", ".join(json.dumps(k, ensure_ascii=False) + ": " + dumps(x, 0, step) for k, x in v.items()) + "}"
        if "\n" not in one and len(one) + indent < 110:
            return one
        items = []
        for k, x in v.items():
            items.append(" " * (indent + step) + json.dumps(k, ensure_ascii=False) + ": " + dumps(x, indent + step, step))
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    raise TypeError(type(v))


def write(path, v):
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(v) + "\n")
