// The report page: lays FLIGHT (written by crewsim report) out as a timeline
// beside the readable transcript, plays the flight's sound from a cue marker
// or a transcript line, and moves a playhead and the transcript with it.
// Opened as page.html#self-check it also checks itself into #self-check.
"use strict";

const SVG = "http://www.w3.org/2000/svg";
const sound = document.getElementById("sound");
const hasSound = sound.hasAttribute("src");
const SPEAKERS = ["Captain", "First officer", "Ground", "Cabin", "Crew", "Effects"];
const FLAP_DETENTS = ["UP", "1", "2", "5", "10", "15", "25", "30", "40"];
const LEFT = 120;
const RIGHT = 12;
const ROW = 20;
const CHART = 64;
let zoom = 1;
let layout = null;

function svg(name, attributes, parent) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  if (parent) parent.appendChild(element);
  return element;
}

function clock(t) {
  const s = Math.floor(t);
  const two = (n) => String(n).padStart(2, "0");
  return (s >= 3600 ? Math.floor(s / 3600) + ":" : "") + two(Math.floor(s / 60) % 60) + ":" + two(s % 60);
}

function seek(t) {
  if (!hasSound) return;
  sound.currentTime = t;
  sound.play().catch(() => {});
}

function showTip(event, text) {
  const tip = document.getElementById("tip");
  tip.textContent = text;
  tip.hidden = false;
  tip.style.left = event.pageX + 12 + "px";
  tip.style.top = event.pageY + 12 + "px";
}

function withTip(element, text) {
  element.addEventListener("mousemove", (event) => showTip(event, text));
  element.addEventListener("mouseleave", () => (document.getElementById("tip").hidden = true));
  return element;
}

function label(root, y, text) {
  svg("text", { x: 4, y: y + 14, class: "label" }, root).textContent = text;
}

function timeAxis(root, y, x, width) {
  const steps = [30, 60, 120, 300, 600, 900, 1800, 3600];
  const perPixel = FLIGHT.end / (width - LEFT - RIGHT);
  const step = steps.find((s) => s / perPixel >= 70) || 3600;
  for (let t = 0; t <= FLIGHT.end; t += step) {
    svg("line", { x1: x(t), x2: x(t), y1: y + 16, y2: layout.height, class: "grid" }, root);
    svg("text", { x: x(t) + 2, y: y + 12, class: "tick" }, root).textContent = clock(t);
  }
}

function phases(root, y, x) {
  label(root, y, "Crew phase");
  FLIGHT.phases.forEach((phase, i) => {
    const end = i + 1 < FLIGHT.phases.length ? FLIGHT.phases[i + 1].t : FLIGHT.end;
    const band = svg("rect", { x: x(phase.t), y, width: Math.max(1, x(end) - x(phase.t)), height: layout.height - y,
      class: "phase phase" + (i % 2) }, root);
    withTip(band, phase.name + " from " + clock(phase.t));
    const name = svg("text", { x: x(phase.t) + 3, y: y + 14, class: "phase-name" }, root);
    name.textContent = phase.name.replace(/ CHECKLIST$/, "");
  });
}

// One of the aircraft's values as a stepped line: `pick` from each sample.
function chart(root, y, height, x, name, pick, ticks) {
  label(root, y, name);
  const values = FLIGHT.aircraft.map(pick);
  const top = Math.max(1, ...values);
  const scale = (v) => y + height - 4 - (v / top) * (height - 8);
  svg("line", { x1: LEFT, x2: x(FLIGHT.end), y1: y + height, y2: y + height, class: "rule" }, root);
  svg("text", { x: 4, y: y + 30, class: "tick" }, root).textContent = ticks(top);
  if (!values.length) return;
  let points = [];
  FLIGHT.aircraft.forEach((sample, i) => {
    if (i > 0) points.push(x(sample[0]) + "," + scale(values[i - 1]));
    points.push(x(sample[0]) + "," + scale(values[i]));
  });
  points.push(x(FLIGHT.end) + "," + scale(values[values.length - 1]));
  svg("polyline", { points: points.join(" "), class: "value" }, root);
}

function cueRows(root, y, x) {
  for (const speaker of SPEAKERS) {
    const cues = FLIGHT.cues.map((cue, index) => ({ cue, index })).filter((c) => c.cue.speaker === speaker);
    if (!cues.length) continue;
    label(root, y, speaker);
    for (const { cue, index } of cues) {
      const marker = svg("rect", { x: x(cue.t), y: y + 3, width: Math.max(2, x(cue.end) - x(cue.t)), height: ROW - 6,
        class: "cue speaker" + SPEAKERS.indexOf(speaker), "data-index": index }, root);
      withTip(marker, clock(cue.t) + "  " + speaker + ": " + cue.words);
      marker.addEventListener("click", () => seek(cue.t));
    }
    y += ROW;
  }
  return y;
}

function commands(root, y, x) {
  label(root, y, "Commands");
  for (const command of FLIGHT.commands) {
    const tick = svg("rect", { x: x(command.t) - 0.5, y: y + 3, width: 1.5, height: ROW - 6,
      class: "command " + command.kind }, root);
    withTip(tick, clock(command.t) + "  " + command.text);
  }
  return y + ROW;
}

function windows(root, y, x) {
  const byId = new Map();
  for (const change of FLIGHT.windows) {
    if (!byId.has(change.id)) byId.set(change.id, []);
    byId.get(change.id).push(change);
  }
  for (const [id, changes] of [...byId].sort()) {
    label(root, y, "Window " + id);
    let openedAt = changes[0].visible ? null : 0;
    const bar = (from, to) => {
      const shape = { x: x(from), y: y + 5, width: Math.max(1, x(to) - x(from)), height: ROW - 10, class: "window" };
      withTip(svg("rect", shape, root), "window " + id + " open " + clock(from) + " to " + clock(to));
    };
    for (const change of changes) {
      if (change.visible && openedAt === null) openedAt = change.t;
      if (!change.visible && openedAt !== null) {
        bar(openedAt, change.t);
        openedAt = null;
      }
    }
    if (openedAt !== null) bar(openedAt, FLIGHT.end);
    y += ROW;
  }
  return y;
}

function snapshots(root, y, x) {
  if (!FLIGHT.snapshots.length) return y;
  label(root, y, "Snapshots");
  for (const shot of FLIGHT.snapshots) {
    const dot = svg("circle", { cx: x(shot.t), cy: y + ROW / 2, r: 5, class: "snapshot" }, root);
    withTip(dot, clock(shot.t) + "  " + shot.gauge + " (" + shot.file + ")");
    dot.addEventListener("click", () => {
      const view = document.getElementById("snapshot");
      view.replaceChildren();
      const caption = document.createElement("p");
      caption.textContent = clock(shot.t) + "  " + shot.gauge + (shot.image ? "" : ": the picture is gone");
      view.append(caption);
      if (shot.image) view.append(Object.assign(document.createElement("img"), { src: shot.image, alt: shot.gauge }));
      view.hidden = false;
    });
  }
  return y + ROW;
}

function draw() {
  const host = document.getElementById("timeline");
  const width = Math.max(600, host.clientWidth - 4) * zoom;
  const x = (t) => LEFT + (t / Math.max(FLIGHT.end, 1)) * (width - LEFT - RIGHT);
  const speakers = SPEAKERS.filter((s) => FLIGHT.cues.some((c) => c.speaker === s)).length;
  const windowCount = new Set(FLIGHT.windows.map((w) => w.id)).size;
  const height = 20 + ROW + 2 * CHART + CHART / 2 + 16 + (speakers + 1 + windowCount + 1) * ROW;
  layout = { x, height };
  const root = svg("svg", { width, height, viewBox: `0 0 ${width} ${height}` });
  let y = 0;
  timeAxis(root, y, x, width);
  y += 20;
  phases(root, y, x);
  y += ROW;
  chart(root, y, CHART, x, "Speed (kt)", (s) => s[1], (top) => "max " + top);
  y += CHART;
  chart(root, y, CHART, x, "Altitude (ft)", (s) => s[2], (top) => "max " + top);
  y += CHART;
  chart(root, y, CHART / 2, x, "Flap lever", (s) => s[3], (top) => "max " + (FLAP_DETENTS[top] || top));
  y += CHART / 2 + 16;
  y = cueRows(root, y, x);
  y = commands(root, y, x);
  y = windows(root, y, x);
  snapshots(root, y, x);
  svg("line", { id: "playhead", x1: LEFT, x2: LEFT, y1: 0, y2: height }, root);
  host.replaceChildren(root);
  follow();
}

function transcript() {
  const aside = document.getElementById("transcript");
  for (const line of FLIGHT.transcript) {
    const row = document.createElement("div");
    row.className = "line";
    row.dataset.t = line.t;
    row.innerHTML = `<span class="t"></span> <b></b> <span class="words"></span>`;
    row.querySelector(".t").textContent = clock(line.t);
    row.querySelector("b").textContent = line.who;
    row.querySelector(".words").textContent = line.text;
    row.addEventListener("click", () => seek(line.t));
    aside.appendChild(row);
  }
}

// The playhead and the transcript's current line follow the sound.
let currentLine = null;
function follow() {
  const t = sound.currentTime || 0;
  const playhead = document.getElementById("playhead");
  if (playhead && layout) playhead.setAttribute("x1", layout.x(t)), playhead.setAttribute("x2", layout.x(t));
  const lines = document.querySelectorAll("#transcript .line");
  let low = 0;
  let high = lines.length - 1;
  let found = -1;
  while (low <= high) {
    const middle = (low + high) >> 1;
    if (Number(lines[middle].dataset.t) <= t) (found = middle), (low = middle + 1);
    else high = middle - 1;
  }
  const line = found >= 0 ? lines[found] : null;
  if (line === currentLine) return;
  if (currentLine) currentLine.classList.remove("current");
  currentLine = line;
  if (line) {
    line.classList.add("current");
    if (!sound.paused) line.scrollIntoView({ block: "center" });
  }
}

function controls() {
  const box = document.getElementById("controls");
  const zoomLabel = document.createElement("label");
  zoomLabel.textContent = "Zoom ";
  const select = document.createElement("select");
  for (const factor of [1, 2, 4, 8, 16, 32]) select.add(new Option(factor + "x", factor));
  select.addEventListener("change", () => ((zoom = Number(select.value)), draw()));
  zoomLabel.append(select);
  const summary = document.createElement("span");
  summary.textContent = `${clock(FLIGHT.end)} flown, ${FLIGHT.cues.length} cues heard, ` +
    `${FLIGHT.commands.length} commands` + (hasSound ? "" : ", no sound (made without --audio)");
  box.append(zoomLabel, summary);
  document.getElementById("snapshot").addEventListener("click", (event) => (event.currentTarget.hidden = true));
}

// The page's own checks: a marker for every cue, at its time, and a click on a
// marker seeks the sound there and brings the transcript to that time. For the browser test; people never see it.
function selfCheck() {
  const out = document.getElementById("self-check");
  const finish = (result) => {
    out.textContent = JSON.stringify(result);
    out.dataset.done = "1";
  };
  const markers = [...document.querySelectorAll("#timeline .cue")];
  const width = Number(document.querySelector("#timeline svg").getAttribute("width"));
  const timeAt = (marker) =>
    ((Number(marker.getAttribute("x")) - LEFT) / (width - LEFT - RIGHT)) * Math.max(FLIGHT.end, 1);
  const result = {
    markers: markers.map((m) => {
      const cue = FLIGHT.cues[Number(m.dataset.index)];
      return { t: Number(timeAt(m).toFixed(3)), stream: cue.stream, name: cue.name };
    }),
    sound: hasSound,
  };
  if (!hasSound || !markers.length) return finish(result);
  const clicked = markers[Math.floor(markers.length / 2)];
  const expected = FLIGHT.cues[Number(clicked.dataset.index)].t;
  const click = () => {
    // While seeking the sound stands at the new time; once there it may play on.
    sound.addEventListener("seeking", () => (result.seek = { expected, at: sound.currentTime }), { once: true });
    sound.addEventListener("seeked", () => {
      follow();
      const next = currentLine && currentLine.nextElementSibling;
      result.transcriptLine = {
        at: sound.currentTime,
        t: currentLine ? Number(currentLine.dataset.t) : null,
        next: next ? Number(next.dataset.t) : null,
      };
      sound.pause();
      finish(result);
    }, { once: true });
    clicked.dispatchEvent(new MouseEvent("click", { bubbles: true }));
  };
  sound.addEventListener("error", () => finish(Object.assign(result, { soundError: sound.error && sound.error.code })));
  if (sound.readyState >= 1) click();
  else sound.addEventListener("loadedmetadata", click, { once: true });
}

transcript();
controls();
draw();
sound.addEventListener("timeupdate", follow);
sound.addEventListener("seeked", follow);
window.addEventListener("resize", draw);
if (location.hash === "#self-check") selfCheck();
