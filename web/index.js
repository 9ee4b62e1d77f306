// The product page's side of the bridge: it mounts the visualiser, steers it, and answers its doScroll.

const byId = (id) => document.getElementById(id);
const [stage, bar, loading, soundPrompt] = ['stage', 'bar', 'loading', 'sound'].map(byId);
const lines = [...document.querySelectorAll('.line')];

let inView = true;
/** What the visualiser was last told. Enabling it twice could resume music that the user has paused. */
let enabled = true;
/** A lifestyle that a link has asked for. It waits until the visualiser is in view, so that the change is seen. */
let wanted = null;

function steer() {
    const { visualiser } = window;
    if (!visualiser) return;

    if (inView !== enabled) {
        enabled = inView;
        if (enabled) visualiser.enableVisualizer();
        else visualiser.disableVisualizer();
    }
    if (enabled && wanted) {
        visualiser.switchVisualizer(wanted);
        wanted = null;
    }
}

/** The visualiser calls this for "see more models", with its lifestyle's number from 1 to 4. */
window.doScroll = (number, animated) => {
    const line = lines[number - 1];
    line?.focus({ preventScroll: true });
    // "auto" leaves it to the style sheet, which glides unless the user has asked for less motion.
    line?.scrollIntoView({ behavior: animated ? 'auto' : 'instant' });
};

function followScrolling() {
    const onStage = (entries) => {
        inView = entries.at(-1).isIntersecting;
        steer();
    };
    // What is under the bar is out of view.
    new IntersectionObserver(onStage, { rootMargin: `-${bar.offsetHeight + 1}px 0px 0px` }).observe(stage);

    const onLines = (entries) => {
        for (const { target, isIntersecting } of entries)
            bar.querySelector(`[href="#${target.id}"]`).setAttribute('aria-current', isIntersecting);
    };
    const atMiddle = new IntersectionObserver(onLines, { rootMargin: '-50% 0px' });
    for (const line of lines) atMiddle.observe(line);
}

/** A browser's own lazy loading looks so far ahead that it would fetch portraits before the first face. */
function loadPortraitsWhenNear() {
    const onLines = (entries, observer) => {
        if (!entries.at(-1).isIntersecting) return;
        observer.disconnect();
        for (const portrait of document.querySelectorAll('[data-src]')) portrait.src = portrait.dataset.src;
    };
    new IntersectionObserver(onLines).observe(document.querySelector('main'));
}

function wireLinks() {
    for (const link of document.querySelectorAll('[data-lifestyle]')) {
        link.addEventListener('click', () => {
            wanted = Number(link.dataset.lifestyle);
            steer();
        });
    }
    // A shared face goes along to the phone page.
    for (const link of document.querySelectorAll('[href="mobile.html"]')) link.search = location.search;
}

async function start() {
    loading.hidden = false;
    const options = await fetch('options.json').then((reply) => reply.json()).catch(() => ({}));
    try {
        window.visualiser = await Glimmora.mount(stage, {
            ...options,
            onProgress: (part) => (loading.control.value = part),
            // Any click frees the sound, so the button needs no handler.
            onSoundBlocked: (blocked) => (soundPrompt.hidden = !blocked),
        });
    } finally {
        loading.hidden = true;
    }
    steer();
}

followScrolling();
loadPortraitsWhenNear();
wireLinks();
await start();
