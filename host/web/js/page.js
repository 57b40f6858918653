/** The program's view of the hosting page. Its callbacks become functions of `element`. */
export function createPageServices(element, parameters, emit) {
    return {
        pageOrigin: () => location.origin,
        pageParameters: () =>
            Object.fromEntries(Object.entries(parameters).map(([name, value]) => [name, String(value)])),
        callPage(path, values) {
            const names = path.split('.');
            const last = names.pop();
            return names.reduce((owner, name) => owner[name], window)[last](...values);
        },
        offerCallback(name) {
            element[name] = (...values) => emit(`page.${name}`, ...values);
        },
    };
}
